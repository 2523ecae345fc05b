// What a row of a history must hold to be a drawing of a game: a real
// calendar date the suite can store (the century window, 1950 to 2049), six
// different main numbers from 1 to N, and bonus numbers from 1 to N (0 or a
// blank cell: none) that are not among the six, only in the bonus columns
// the game has.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/files/config.h"
#include "common/files/drawings.h"
#include "common/game/calendar.h"
#include "common/game/game_rules.h"
#include "common/history/history_csv.h"

namespace quorvix {

// The game a history is checked against.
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

// A date cell as YYYY-MM-DD or MM/DD/YYYY (month and day of one or two
// digits), when it is a real calendar date; the year as written, which may
// lie outside the century window.
std::optional<CalendarDate> parse_history_date(std::string_view cell);

// The drawing a row holds (its date as MMDDYY, the main numbers in the
// row's order, 0 for a bonus number the game does not have), or the reason
// it holds none: the first fault found, in the order date, n1 to n6, bonus,
// bonus2.
struct RowCheck {
  Drawing drawing;
  std::string problem;  // empty: the row holds a drawing of the game
  bool ok() const { return problem.empty(); }
};
RowCheck check_history_row(const HistoryRow& row, const HistoryGame& game);

}  // namespace quorvix
