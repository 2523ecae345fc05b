/*
 * Derives a history's game from the setup record, converts between bonus positions and their
 * count, and words the game for messages.
 */
#include "common/history/history_game.h"

namespace quorvix {

HistoryGame history_game(const GameSetup& setup) {
  return {.highest = setup.highest, .bonus = game_bonus_positions(setup)};
}

int bonus_count(const HistoryGame& game) {
  return (game.bonus.first ? 1 : 0) + (game.bonus.second ? 1 : 0);
}

// Fills the first position before the second: 1 gives the first alone, 0 neither.
BonusPositions bonus_positions_of_count(int count) {
  return {.first = count >= 1, .second = count >= 2};
}

std::string game_text(const HistoryGame& game) {
  const int bonus = bonus_count(game);
  std::string text = "6 from " + std::to_string(game.highest) + " with ";
  if (bonus == 0) return text + "no bonus number";
  return text + std::to_string(bonus) + (bonus == 1 ? " bonus number" : " bonus numbers");
}

}  // namespace quorvix
