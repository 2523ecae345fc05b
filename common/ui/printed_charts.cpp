/*
 * Asks the bonus question for a printed chart, giving both the question and the blanking after it
 * the border of that chart's look.
 */
#include "common/ui/printed_charts.h"

#include "common/ui/bonus_question.h"

namespace quorvix {

std::optional<std::string> ask_printed_chart_bonus(Console& console, PrintedChart chart,
                                                   std::string_view game_bonus_code) {
  const std::optional<int> border = printed_chart_look(chart).border;
  BonusQuestion question;
  question.question.border = border;
  std::optional<std::string> code = ask_chart_bonus(console, game_bonus_code, question);
  // Without a code nothing is blanked; otherwise columns 21 to 60 of row 12 are.
  if (code) {
    console.color(colour::kBrightWhite, colour::kRed, border);
    console.blanks(12, 21, 40);
  }
  return code;
}

}  // namespace quorvix
