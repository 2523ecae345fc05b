// The bet screen, "PLACE YOUR BETS - BET COMPILER", as every bet and CHECK
// YOUR BETS show it: the white screen with its title box and blue bar (system
// description, method label, the game), the position legend (rows 6 to 8)
// and the continue prompt.
#pragma once

#include <string_view>

#include "common/console/console.h"
#include "common/ui/colours.h"

namespace quorvix {

struct BetHead {
  std::string_view description;  // the system's, or CHECK YOUR BETS' own
  std::string_view label;        // the method label
  Colours label_colours;
  int highest = 49;  // N, after " PICK 6 /"
};

// Clears the screen into white (border white) and draws the head.
void draw_bet_head(Console& console, const BetHead& head);

// The blanks over the ranking's "Please wait" message on row 12.
void erase_ranking_notice(Console& console);

// Rows 6 to 8: the labels, the position numbers 1 to `size` on row 6 and the
// ruler under them on row 7. Row 8 is where the numbers of the positions go.
struct LegendStyle {
  std::string_view positions_label = "SYS.:";  // row 6
  std::string_view numbers_label = "YOUR:";    // row 8
  Colours labels = kBlackOnWhite;              // labels and position numbers
  Colours ruler = kRedOnWhite;
};
void draw_position_legend(Console& console, int size, const LegendStyle& style = {});

// The first of the two cells of position k (from 1) on rows 6 to 8.
constexpr int position_column(int k) { return 8 + 4 * (k - 1); }
inline constexpr int kNumbersRow = 8;

// The box of the bet screen's questions (screen or printer, save): rows 11
// to 13 blanked from column 10 and boxed to column 70, in `colours`.
void draw_question_box(Console& console, Colours colours);

// " < Press ANY Key To Continue > " at row 22; false on ESC, otherwise the
// prompt is blanked.
[[nodiscard]] bool continue_prompt(Console& console);

}  // namespace quorvix
