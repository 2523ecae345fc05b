// The twenty wheeling systems of the bet screen, by letter: the straight six
// (A, no wheel), the full systems B to E and the abbreviated systems F to T,
// with their texts, their size S (the numbers placed on the wheel) and their
// game count G, and the wheel file that lists each one's games.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/console/keys.h"

namespace quorvix {

struct WheelSystem {
  char letter;                   // 'A' to 'T'
  std::string_view label;        // on the system selection screen, after the letter box
  std::string_view description;  // on the bet screen and at the head of the printed listing
  int size;                      // S: numbers selected (6 for the straight six)
  int games;                     // G
  int file_number;               // n of sysn.zyn; 0 for the straight six

  bool straight_six() const { return file_number == 0; }
  // "sys2.zyn" for system C; empty for the straight six.
  std::string wheel_file() const;
};

// The systems A to T, in letter order.
std::span<const WheelSystem> wheel_systems();

// The system a letter names, in either case ("g" and "G" are system G); null
// for any other key.
const WheelSystem* system_of_key(const Key& key);
const WheelSystem* system_of_letter(char letter);

}  // namespace quorvix
