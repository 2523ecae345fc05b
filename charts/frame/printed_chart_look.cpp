/*
 * Asks the bonus question in the printed charts' colours and clears it once answered.
 */
#include "charts/frame/printed_chart_look.h"

#include "common/ui/bonus_question.h"

namespace quorvix {

std::optional<std::string> ask_printed_chart_bonus(Console& console,
                                                   std::string_view game_bonus_code) {
  constexpr BonusQuestion kQuestion{.question = {.row = 12,
                                                 .column = 21,
                                                 .text = " Include BONUS NUMBER in Chart (Y/N)?   ",
                                                 .colours = kBlueOnWhite,
                                                 .border = colour::kRed}};
  std::optional<std::string> code = ask_chart_bonus(console, game_bonus_code, kQuestion);
  // Tests that there is an answer, not its text, so an empty code clears the row too. The 40
  // blanks match the question's length; ESC leaves the row as it is.
  if (code) {
    console.color(colour::kBrightWhite, colour::kRed, colour::kRed);
    console.blanks(12, 21, 40);
  }
  return code;
}

}  // namespace quorvix
