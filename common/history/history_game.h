// The game a history is read for: the range of its numbers and the bonus
// numbers its drawings have, as the drive's setup record gives them.
#pragma once

#include <string>

#include "common/files/config.h"
#include "common/game/game_rules.h"

namespace quorvix {

struct HistoryGame {
  int highest = 0;       // N, 29 to 70
  BonusPositions bonus;  // the bonus numbers its drawings have
};

// The game of a setup record: its highest number and bonus positions.
HistoryGame history_game(const GameSetup& setup);
// How many bonus numbers a drawing of the game has: 0, 1 or 2.
int bonus_count(const HistoryGame& game);
// The bonus positions of a count of bonus numbers 0, 1 or 2.
BonusPositions bonus_positions_of_count(int count);
// "6 from 49 with 1 bonus number".
std::string game_text(const HistoryGame& game);

}  // namespace quorvix
