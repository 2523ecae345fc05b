#pragma once
// The wheel systems B to T the builder produces: which file, how many
// positions, which guarantee and how many games each one must have.

#include <span>

namespace quorvix::wheels {

struct WheelSystem {
  char letter;      // letter on the system selection screen
  int file_number;  // N of sysN.zyn
  int positions;    // S: wheel positions 1..S
  int match;        // m of the label m/k
  int drawn;        // k of the label m/k
  int games;        // G: games in the file
  bool full;        // every 6-subset of 1..S once
  int best_known;   // smallest covering the builder tries to reach
};

std::span<const WheelSystem> wheel_catalogue();

}  // namespace quorvix::wheels
