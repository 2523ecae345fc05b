/*
 * Turns a stream of lines into a table of distinct drawings plus a list of bad rows. The header
 * row settles the delimiter and the columns first; each later line is then split, checked against
 * the game and looked up by date among the drawings already held. Dates whose day and month order
 * is still open are kept as written until the last row, then put in order and compared once more
 * with the rest. A faulty row becomes an entry in the problem list, while a fault of the file as a
 * whole throws and ends the reading.
 */
#include "common/history/history_reader.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "common/history/column_map.h"
#include "common/history/history_cells.h"
#include "common/history/history_csv.h"
#include "common/history/history_dates.h"
#include "common/history/history_lines.h"

namespace quorvix {
namespace {

constexpr char kDelimiters[] = {',', ';', kTab};

// A line of blanks and delimiters only: no row, and no header.
bool is_blank_line(std::string_view line) {
  return line.find_first_not_of(" \t,;") == std::string_view::npos;
}

// A drawing's key among the drawings of the history: its date (or, while
// its order is pending, the parts as written, kept apart from dates) and
// which drawing of the date it is.
std::uint64_t key_of(const HistoryDrawing& drawing, bool pending) {
  // Packed from the low end: day 5 bits, month 5, year 7, pending 1, then of_date. A year inside
  // the century window is 0 to 99 after the subtraction and so fits its 7 bits. With a window from
  // 1950, 2020-02-11 gives 70 << 10 plus 2 << 5 plus 11, which is 71755, below the pending bit at
  // 131072.
  const auto year = static_cast<std::uint64_t>(drawing.date.year - kFirstWindowYear);
  return (std::uint64_t{drawing.of_date} << 18) | (std::uint64_t{pending} << 17) | (year << 10) |
         (static_cast<std::uint64_t>(drawing.date.month) << 5) |
         static_cast<std::uint64_t>(drawing.date.day);
}

// Serves one read: read() moves the table out, and the format, game and limits are held by
// reference, so they must outlive the object.
class HistoryReader {
 public:
  HistoryReader(PieceReader input, const HistoryFormat& format, const HistoryGame& game,
                const HistoryLimits& limits)
      : lines_(std::move(input), limits.file_bytes, limits.line_bytes),
        format_(format),
        game_(game),
        limits_(limits),
        dates_(format.date_order) {}

  HistoryTable read() {
    read_header();
    while (const std::optional<std::string_view> line = lines_.next()) read_row(*line);
    // Must wait for the last row, since a late row may be the one that decides the order for the
    // whole file.
    if (dates_.any_pending()) put_pending_in_order(dates_.decide());
    // The rows are done, so the index's memory can go; its positions may also no longer match the
    // drawings after the merge above.
    index_ = {};
    table_.date_forms = dates_.forms_read();
    table_.ignored_columns = map_.ignored;
    return std::move(table_);
  }

 private:
  [[noreturn]] void refuse(int line, std::string reason) const {
    throw HistoryFileError({line, std::move(reason)});
  }

  void read_header() {
    std::optional<std::string_view> line;
    do {
      line = lines_.next();
      if (!line) refuse(1, "the history is empty: it holds no header row");
    } while (is_blank_line(*line));
    // The header is copied: the cells of the rows will take its place.
    header_line_ = std::string(*line);
    // The splitter is optional because its delimiter is known only from here on; read_row() relies
    // on it being set.
    splitter_.emplace(delimiter_of(header_line_));
    if (!splitter_->split(header_line_))
      refuse(lines_.line(), "the header row: " + splitter_->problem());
    map_ = map_columns(splitter_->cells(), format_, game_, lines_.line());
    has_drawing_of_date_ = map_.column(HistoryField::DrawingOfDate) >= 0;
  }

  // The delimiter given, or the one the header row shows.
  char delimiter_of(std::string_view header) const {
    if (format_.delimiter) return *format_.delimiter;
    const DelimiterCounts counts = count_delimiters(header);
    std::vector<char> present;
    for (char delimiter : kDelimiters) {
      if (counts.of(delimiter) > 0) present.push_back(delimiter);
    }
    if (present.empty()) {
      refuse(lines_.line(), "the header row " + shown_cell(header) +
                                " is one column: no comma, semicolon or tab separates its "
                                "cells; give the character that does with --delimiter");
    }
    // With a single candidate there is nothing to weigh, so the column names are not consulted.
    if (present.size() == 1) return present.front();
    // Both commas and semicolons (say): the one that cuts the row into the
    // names of columns is the delimiter.
    char best = present.front();
    int best_known = -1;
    int reaching_best = 0;
    for (char delimiter : present) {
      CellSplitter splitter(delimiter);
      // A candidate that cannot split the header scores 0, like one that yields no known name.
      const int known = splitter.split(header) ? known_columns(splitter.cells(), format_) : 0;
      // A better score restarts the count, and the line after this block then counts the candidate
      // itself. Scores of 0 and 7 end with one candidate at the best; scores of 2 and 2 end with
      // two, a tie.
      if (known > best_known) {
        best = delimiter;
        best_known = known;
        reaching_best = 0;
      }
      reaching_best += known == best_known;
    }
    const bool tie = reaching_best > 1;
    if (tie || best_known == 0) {
      std::string options;
      for (char delimiter : present) {
        // For a header with commas and semicolons this builds: --delimiter ',' or --delimiter ';'.
        options += (options.empty() ? "" : " or ") + std::string("--delimiter ") +
                   (delimiter == kTab ? "tab" : "'" + std::string(1, delimiter) + "'");
      }
      refuse(lines_.line(),
             "the header row holds more than one of comma, semicolon and tab, and "
             "which one separates its cells cannot be told; give it with " +
                 options);
    }
    return best;
  }

  void read_row(std::string_view line) {
    const int number = lines_.line();
    if (!splitter_->split(line)) {
      // A line that cannot be split still counts as a row, so that rows covers the bad ones too.
      ++table_.rows;
      table_.problems.add({number, splitter_->problem()});
      return;
    }
    if (splitter_->all_empty()) return;
    ++table_.rows;
    const std::vector<std::string_view>& cells = splitter_->cells();
    // Extra cells are a fault only when they hold something: under a header of 8 columns, a row
    // with two empty cells at its end passes. A row with too few cells is not caught here; its
    // absent cells read as empty.
    for (std::size_t i = static_cast<std::size_t>(map_.columns); i < cells.size(); ++i) {
      if (cells[i].empty()) continue;
      table_.problems.add({number, "the row has " + std::to_string(cells.size()) +
                                       " cells, more than the " + std::to_string(map_.columns) +
                                       " columns of the header"});
      return;
    }
    // Comes before the row is checked, so such a number refuses the file even when the row would
    // have been a bad one.
    refuse_unused_numbers(cells, number);
    // Qualified because this member function hides the free function of the same name.
    RowReading reading = ::quorvix::read_row(cells, map_, game_, dates_, number);
    if (!reading.problem.empty()) {
      table_.problems.add({number, std::move(reading.problem)});
      return;
    }
    add_drawing(reading.drawing, reading.date_pending,
                cells[static_cast<std::size_t>(map_.column(HistoryField::Date))]);
  }

  // A number in a column of numbers the game does not draw: the file is
  // refused, so that nothing is dropped without the user saying so.
  void refuse_unused_numbers(const std::vector<std::string_view>& cells, int line) const {
    for (const UnusedNumberColumn& unused : map_.unused) {
      // A short row has no cell in this column, hence no number to lose.
      if (unused.column >= static_cast<int>(cells.size())) continue;
      const std::string_view cell = cells[static_cast<std::size_t>(unused.column)];
      // Where zero stands for none, a cell of zeros such as 00 counts as blank.
      const bool none = cell.empty() || (unused.zero_is_none &&
                                         cell.find_first_not_of('0') == std::string_view::npos);
      if (none) continue;
      refuse(line,
             unused.before + shown_cell(cell) + " on line " + std::to_string(line) + unused.after);
    }
  }

  // The date's text is passed along for the message, since a pending date has no settled form to
  // print.
  void add_drawing(const HistoryDrawing& drawing, bool pending, std::string_view date_text) {
    // The position stored is the one push_back() below will fill. A pending date and a fixed one
    // have different keys, so they do not meet here even if they turn out to be the same day.
    const auto [at, added] = index_.try_emplace(key_of(drawing, pending),
                                                static_cast<std::uint32_t>(table_.drawings.size()));
    if (!added) {
      const HistoryDrawing& first = table_.drawings[at->second];
      // A repeat with equal numbers is dropped silently and the first row's line is kept; with
      // other numbers the first drawing still stays and the later row is reported.
      if (!first.same_numbers(drawing)) {
        table_.problems.add({static_cast<int>(drawing.line),
                             "the date " + std::string(date_text) + of_date_text(drawing) +
                                 " is also on line " + std::to_string(first.line) +
                                 ", with other numbers"});
      }
      return;
    }
    // Looked at for a new key only, so a file at the limit may go on repeating drawings it already
    // gave.
    if (table_.drawings.size() == limits_.drawings) {
      refuse(static_cast<int>(drawing.line),
             "the history holds more than " + grouped_digits(limits_.drawings) +
                 " drawings, the most one import takes (and a database holds)");
    }
    table_.drawings.push_back(drawing);
    // Kept in step with table_.drawings, entry for entry, until put_pending_in_order().
    pending_.push_back(pending);
  }

  std::string of_date_text(const HistoryDrawing& drawing) const {
    // Without the column each drawing has of_date 1, which would tell the user nothing.
    if (!has_drawing_of_date_) return "";
    return " (drawing " + std::to_string(drawing.of_date) + " of the date)";
  }

  // The pending dates in the order decided; a drawing that then has the date
  // of another written in another form (2020-02-11 and 11/02/2020) is one
  // drawing with it when the numbers agree, and a bad row when they do not.
  void put_pending_in_order(DateOrder order) {
    bool any_fixed = false;
    for (std::size_t i = 0; i < table_.drawings.size(); ++i) {
      if (pending_[i]) {
        table_.drawings[i].date = HistoryDates::ordered(table_.drawings[i].date, order);
      } else {
        any_fixed = true;
      }
    }
    // If every date was pending, add_drawing() has compared them all as written, and one order for
    // all brings no two together: 03/04/2020 and 04/03/2020 stay apart either way.
    if (!any_fixed) return;
    std::unordered_map<std::uint64_t, std::uint32_t> first_of;
    std::vector<HistoryDrawing> kept;
    kept.reserve(table_.drawings.size());
    for (const HistoryDrawing& drawing : table_.drawings) {
      // All dates are settled now, so the keys are built anew without the pending bit, and
      // drawings once kept apart can meet.
      const auto [at, added] =
          first_of.try_emplace(key_of(drawing, false), static_cast<std::uint32_t>(kept.size()));
      if (added) {
        kept.push_back(drawing);
        continue;
      }
      const HistoryDrawing& first = kept[at->second];
      // The later drawing is left out in both cases; only differing numbers make it a problem.
      if (!first.same_numbers(drawing)) {
        table_.problems.add({static_cast<int>(drawing.line),
                             "the date " + iso_date(drawing.date) + of_date_text(drawing) +
                                 " is also on line " + std::to_string(first.line) +
                                 ", with other numbers"});
      }
    }
    // From here pending_ may no longer line up with the drawings.
    table_.drawings = std::move(kept);
  }

  HistoryLines lines_;
  const HistoryFormat& format_;
  const HistoryGame& game_;
  const HistoryLimits& limits_;
  HistoryDates dates_;
  std::string header_line_;
  std::optional<CellSplitter> splitter_;
  ColumnMap map_;
  bool has_drawing_of_date_ = false;
  HistoryTable table_;
  std::vector<bool> pending_;  // per drawing: its date waits for the order
  // From key_of() to the drawing's position in table_.drawings.
  std::unordered_map<std::uint64_t, std::uint32_t> index_;
};

}  // namespace

HistoryTable read_history(PieceReader input, const HistoryFormat& format, const HistoryGame& game,
                          const HistoryLimits& limits) {
  return HistoryReader(std::move(input), format, game, limits).read();
}

HistoryTable read_history(std::string_view text, const HistoryFormat& format,
                          const HistoryGame& game, const HistoryLimits& limits) {
  return read_history(pieces_of_text(text), format, game, limits);
}

PieceReader pieces_of_text(std::string_view text, std::size_t most) {
  // The text is not copied, so it must outlive the reader. With 10 bytes and a most of 4 the calls
  // give 4, 4, 2 and then 0, which HistoryLines takes as the end; a most of 0 would end the text
  // at once.
  return [text, most, at = std::size_t{0}](char* into, std::size_t size) mutable {
    const std::size_t got = std::min({size, most, text.size() - at});
    text.copy(into, got, at);
    at += got;
    return got;
  };
}

std::vector<Drawing> drawings_of_history(std::string_view text, const HistoryGame& game) {
  const HistoryTable table = read_history(text, {}, game);
  if (!table.problems.empty()) {
    // The first problem added is always named, so a list that is not empty has a front.
    const LineProblem& first = table.problems.named().front();
    throw std::runtime_error("line " + std::to_string(first.line) + ": " + first.reason);
  }
  std::vector<Drawing> drawings;
  drawings.reserve(table.drawings.size());
  for (const HistoryDrawing& drawing : table.drawings) drawings.push_back(drawing.drawing());
  return drawings;
}

}  // namespace quorvix
