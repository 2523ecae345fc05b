// Which column of a history's header row feeds which field of a drawing:
// the names table (column_names.h), what the user said (--column, --ignore)
// and the game (a number column beyond what it draws is refused unless it is
// ignored by name, so that nothing is dropped without the user saying so).
// Columns that feed nothing are ignored and named, never left out silently.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/history/column_names.h"
#include "common/history/history_format.h"
#include "common/history/history_game.h"

namespace quorvix {

// A column that holds a number the game does not draw: the file is refused
// at the first row that has one, unless the column is ignored by name.
struct UnusedNumberColumn {
  int column = 0;
  bool zero_is_none = false;  // a bonus column: 0, like a blank cell, is no number
  // The refusal, around the cell and its line: <before>"7" on line 5<after>.
  std::string before;
  std::string after;
};

struct ColumnMap {
  // The columns of the header (empty cells that end it are none).
  int columns = 0;
  // Per field, the column that feeds it (from 0), or -1.
  std::array<int, kHistoryFields> column_of{};
  // Per field, how messages name it: "n3", or with the header when that
  // says something else: n3 ("NUMBER DRAWN 3").
  std::array<std::string, kHistoryFields> labels;
  // The names of the columns left out, in header order, as the summary
  // lists them: PRODUCT, column 5 (no name).
  std::vector<std::string> ignored;
  // Columns of numbers the game does not draw.
  std::vector<UnusedNumberColumn> unused;

  int column(HistoryField field) const { return column_of[static_cast<std::size_t>(field)]; }
  const std::string& label(HistoryField field) const {
    return labels[static_cast<std::size_t>(field)];
  }
};

// The map of the header row `header` (its cells) on line `line`. Throws
// HistoryFileError, saying what was found and which option or edit mends
// it, when the row is a drawing rather than a header, a --column or
// --ignore names no column of it, two columns would feed one field, or the
// date or a main number has no column.
ColumnMap map_columns(std::span<const std::string_view> header, const HistoryFormat& format,
                      const HistoryGame& game, int line);

// How many cells of `header` name a field (by the table or by --column):
// what tells a header split at the right delimiter from one split wrongly.
int known_columns(std::span<const std::string_view> header, const HistoryFormat& format);

// A header name as a command line takes it: bare when it is one word of
// letters and figures, else in double quotes.
std::string option_argument(std::string_view name);

}  // namespace quorvix
