// Reading a drawing history, the files lotteries and their fans publish:
// the delimiter found from the header row (a comma, a semicolon or a tab),
// the columns by the names table, the dates in any of their forms (their
// order decided for the whole file), and every row checked against the game.
// The file is read as a stream: what is held is one line, and each drawing
// once, however many rows repeat it (some downloads give a drawing once per
// prize level).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/drawings.h"
#include "common/files/textfile.h"
#include "common/history/history_format.h"
#include "common/history/history_game.h"
#include "common/history/history_problems.h"
#include "common/history/history_rows.h"

namespace quorvix {

struct HistoryTable {
  // Every drawing of the history, in the order of its first row. Rows that
  // give the same drawing (the same date and numbers) are one drawing.
  std::vector<HistoryDrawing> drawings;
  // Rows that hold no drawing of the game: a quote left open, a cell beyond
  // the header's columns, a bad date or number, or a date that another row
  // gives with other numbers. Blank lines, and lines of empty cells only,
  // are no rows and no problems.
  ProblemList problems;
  int rows = 0;  // the lines that should hold a drawing
  // The columns left out, as messages name them.
  std::vector<std::string> ignored_columns;
  // The date forms read, for the summary (HistoryDates::forms_read).
  std::string date_forms;
};

// Reads a history for `game`. Throws HistoryFileError when the file is no
// history the import can read as a whole (no header row, no delimiter, a
// column missing or beyond the game, a date order the rows do not decide
// or disagree on, a file, a line or a number of drawings past `limits`), and
// FileError when it cannot be read.
HistoryTable read_history(PieceReader input, const HistoryFormat& format, const HistoryGame& game,
                          const HistoryLimits& limits = {});
HistoryTable read_history(std::string_view text, const HistoryFormat& format,
                          const HistoryGame& game, const HistoryLimits& limits = {});

// The pieces of a text, as a file is read: at most `most` bytes each (a
// pipe may give a few at a time).
PieceReader pieces_of_text(std::string_view text, std::size_t most = SIZE_MAX);

// The drawings of a history in the plain form for `game`, in file order (for
// tools and benchmarks that take a history as it is). Throws
// HistoryFileError, or std::runtime_error naming the first bad row.
std::vector<Drawing> drawings_of_history(std::string_view text, const HistoryGame& game);

}  // namespace quorvix
