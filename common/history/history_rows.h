// What a row of a history must hold to be a drawing of a game: a real
// calendar date the suite can store (the century window, 1950 to 2049), six
// different main numbers from 1 to N (in columns of their own or all in one
// cell), and bonus numbers from 1 to N (0 or a blank cell: none) that are not
// among the six, in the bonus columns the game has (or the kept-bonus
// columns of the suite's own export).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/files/drawings.h"
#include "common/game/calendar.h"
#include "common/history/column_map.h"
#include "common/history/history_dates.h"
#include "common/history/history_game.h"

namespace quorvix {

// A drawing of a history, held small: a history may bring a million.
struct HistoryDrawing {
  std::uint32_t line = 0;  // its first row
  std::uint32_t of_date =
      1;  // which drawing of its date (the drawing_of_date column; 1 without it)
  CalendarDate date;
  std::array<std::uint8_t, 6> main{};  // in the row's order
  std::uint8_t bonus1 = 0;             // 0: none
  std::uint8_t bonus2 = 0;

  // As the database stores it: the date as MMDDYY.
  Drawing drawing() const;
  // The same numbers: the six main numbers in any order, and the bonus numbers.
  bool same_numbers(const HistoryDrawing& other) const;
};

// The drawing a row holds, or the reason it holds none: the first fault
// found, in the order date, main numbers, bonus, bonus2, drawing of date.
struct RowReading {
  HistoryDrawing drawing;
  bool date_pending = false;  // its date waits for the file's order (HistoryDates)
  std::string problem;        // empty: the row holds a drawing of the game
};

// `cells` of the row on `line`, by the columns of `map`.
RowReading read_row(std::span<const std::string_view> cells, const ColumnMap& map,
                    const HistoryGame& game, HistoryDates& dates, int line);

}  // namespace quorvix
