/*
 * Settles which bonus code a chart counts with, asking the user when the game has bonus numbers.
 */
#include "common/ui/bonus_question.h"

#include "common/game/game_rules.h"

namespace quorvix {

std::optional<std::string> ask_chart_bonus(Console& console, std::string_view game_bonus_code,
                                           const BonusQuestion& question) {
  if (game_bonus_code == "0") return std::string(game_bonus_code);
  show_text(console, question.question);
  const Key key =
      single_key_field(console, question.question.row, question.mark_column, question.keys);
  if (is_esc(key)) return std::nullopt;
  console.pause(question.pause);
  // With game code "1", Y returns "1" and N returns "3".
  return std::string(is_yes(key) ? game_bonus_code : kBonusLeftOut);
}

}  // namespace quorvix
