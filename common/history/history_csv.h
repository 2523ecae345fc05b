// Drawing histories as CSV, the form lotteries publish and users keep: a
// header row naming the columns date, n1 to n6 and, when the game has them,
// bonus and bonus2 (in any order), then one row per drawing. Line ends are
// LF or CR LF, a UTF-8 byte-order mark before the header is ignored, and a
// cell may stand in double quotes ("" inside them is one quote).
//
// Reading splits the text into rows of cells and says which lines cannot be
// taken apart; what the cells mean is checked against a game elsewhere
// (history_rows.h). Writing gives the form back, ISO dates and LF line ends,
// so a history written here reads back to the same drawings.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/drawings.h"
#include "common/game/calendar.h"
#include "common/game/game_rules.h"

namespace quorvix {

// The bonus columns a history holds (date and n1 to n6 it always holds).
struct HistoryColumns {
  bool bonus = false;
  bool bonus2 = false;
};

// What is wrong with one line of a history (line 1 is the first line of the
// text, the header row or a blank line before it).
struct LineProblem {
  enum class Kind {
    BadRow,    // the row does not hold a drawing of the game
    Conflict,  // a drawing of the row's date is recorded with other numbers
  };
  int line = 0;
  std::string reason;
  Kind kind = Kind::BadRow;
};

// One row's cells as they stand, blanks around them taken off. A cell the
// row does not reach, or a column the history lacks, is "".
struct HistoryRow {
  int line = 0;
  std::string date;
  std::array<std::string, 6> main;
  std::string bonus;
  std::string bonus2;
};

struct HistoryTable {
  std::vector<HistoryRow> rows;
  // Lines that hold no row: a quote left open, or a non-empty cell beyond
  // the columns of the header. Blank lines, and lines of empty cells only,
  // are no rows and no problems.
  std::vector<LineProblem> problems;
  // Every line that should hold a drawing: the rows and the problem lines.
  int row_lines() const { return static_cast<int>(rows.size() + problems.size()); }
};

// A text whose header row is missing or does not name the columns: nothing
// in it can be read. `problem` tells the line and the reason.
struct HistoryHeaderError : std::runtime_error {
  explicit HistoryHeaderError(LineProblem header_problem);
  LineProblem problem;
};

// Throws HistoryHeaderError for an empty text (blank lines only), an unknown
// or repeated column name, or a header lacking date or one of n1 to n6.
// Column names are found without regard to case.
HistoryTable read_history_csv(std::string_view text);

// "1998-01-31".
std::string iso_date(const CalendarDate& date);
// A stored date MMDDYY in that form, through the century window: "013198"
// gives "1998-01-31", and "023189", stored by an older version of the suite,
// "1989-02-31" as it stands (text that is no stored date stays as it is).
std::string iso_date_of(std::string_view mmddyy);

// The bonus columns a history of the drawings needs: those of the game, and
// any other that a drawing holds a bonus number in (a game changed to fewer
// bonus numbers keeps those recorded before), so nothing recorded is left out.
HistoryColumns history_columns(BonusPositions game, const std::vector<Drawing>& drawings);

// The history of `drawings`, in their order: the header row, then one row per
// drawing with its ISO date (through the century window), its main numbers
// as stored and, in the columns given, its bonus numbers (a blank cell for
// 0). LF line ends.
std::string history_csv(const std::vector<Drawing>& drawings, HistoryColumns columns);

}  // namespace quorvix
