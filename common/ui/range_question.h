// The question how many of the latest drawings a chart analyses:
// " Select 10 To ", the recorded drawings in "###", " Drawings For Analysis or
// <ENTER> for All:      " at row 12, answered in a line-input field at
// (12, 68). A count of 1,000 or more is shown in full ("4210"): the rest of the
// question and the field move right by the places it adds (the field to column
// 69 for 4,210, to 70 for 99,999). The answer is read as a number: 10 to the recorded drawings
// selects that many; 0 (Enter alone, "0", or text that does not begin with a
// number) selects all of them; anything else (below 10, negative, above the
// recorded drawings, or not a whole number such as 12.5) is a wrong entry:
// " WRONG ENTRY - TRY AGAIN! " for a pause, rows 12 to 21 blanked, the
// question again. ESC, or x where the caller lets it, leaves.
//
//   const std::optional<DrawingRange> range =
//       ask_drawing_range(console, {.recorded = setup.drawings, .x_leaves = true});
//   if (!range) return Step::Menu;
#pragma once

#include <optional>
#include <string>

#include "common/console/console.h"
#include "common/ui/colours.h"

namespace quorvix {

inline constexpr int kFewestDrawingsInRange = 10;

struct RangeQuestion {
  int recorded = 0;  // the recorded drawings: the most that can be chosen
  // Colours of the blanks over rows 12 to 21 after a wrong entry.
  Colours wrong_blanks = kRedOnRed;
  // "x" or "X" leaves, as ESC does.
  bool x_leaves = false;
};

struct DrawingRange {
  int count = 0;     // the drawings chosen, 10 to the recorded drawings (all when fewer)
  std::string text;  // as typed; for all drawings, their number as text (" 120")
};

// Asks until the answer is accepted; nullopt when the user leaves.
std::optional<DrawingRange> ask_drawing_range(Console& console, const RangeQuestion& question);

// The answer a range text gives over `recorded` drawings: nullopt for a wrong
// entry (what leaves is the caller's to tell first).
std::optional<DrawingRange> drawing_range_of(const std::string& text, int recorded);

}  // namespace quorvix
