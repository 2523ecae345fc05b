// The two-digit number field: a number typed into two cells, one key per
// cell, each cell a single-key field with its mark and echo. Every use of it
// (the highest number of a game, the parts of a date, winning numbers, the
// numbers of a bet or a search) states its place, its colours and which keys
// each cell accepts:
//
//   const TwoDigitEntry entry = two_digit_field(console, {
//       .row = 11, .column = 24, .background = colour::kCyan,
//       .keys = {.mark = colour::blinking(colour::kRed), .echo = colour::kRed}});
//   if (entry.end == TwoDigitEnd::Left) return;     // ESC
//   if (entry.end == TwoDigitEnd::Invalid) ...      // the caller's message
//   if (entry.value == 0 || entry.value > highest) ...
//   show_redisplay(console, style, entry);          // "07" for 7
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/console/console.h"
#include "common/ui/fields.h"

namespace quorvix {

// The keys one cell accepts: digits, Enter (which ends the number after one
// digit) and any further one-character keys.
struct CellKeys {
  bool digits = true;
  bool enter = false;
  std::string_view others{};  // e.g. "Xx"
  bool accepts(const Key& key) const;
};

struct TwoDigitStyle {
  int row = 1;
  int column = 1;  // the first cell; the second is the next column
  // The background the cells are written on; the current one when absent.
  std::optional<int> background{};
  // The mark, the echo and what ESC does, for both cells.
  SingleKeyStyle keys{};
  CellKeys first{};
  CellKeys second{.enter = true};
  // Keys that abandon the field when typed as its second key (after their
  // echo), as ESC does where it leaves.
  std::string_view second_leaves{};
};

enum class TwoDigitEnd {
  Accepted,  // both keys accepted; `value` holds the number
  Invalid,   // a key the cell does not accept (the first one ends the field at once)
  Left,      // ESC where it leaves, or a key of `second_leaves`
};

struct TwoDigitEntry {
  TwoDigitEnd end = TwoDigitEnd::Invalid;
  Key first;
  Key second;  // empty when the first key ended the field
  // The number the two keys form by the text-to-number rule: "4" "9" is 49,
  // "7" and Enter is 7, a first key that is not a digit (Enter, "X") gives 0.
  int value = 0;

  // How the cells show an accepted number: a value below 10 as "0" and its
  // digit, otherwise the two keys as typed.
  std::string redisplay() const;
};

// Takes the two keys; the echo colour on the background stays current.
TwoDigitEntry two_digit_field(Console& console, const TwoDigitStyle& style);

// Writes the entry's redisplay over the two cells, in the current colours.
void show_redisplay(Console& console, const TwoDigitStyle& style, const TwoDigitEntry& entry);

}  // namespace quorvix
