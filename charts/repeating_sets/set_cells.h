// The printed body of the repeating sets chart: each set a cell of 19
// characters, four cells to a row, a separator line under each row, a page
// break with the column header again when a page is full, and the last row
// made up with empty cells.
//
//   | 02    07 19     |   a pair: its count, then its two numbers
//   | 02    07 19 33  |   a triple: its count, then its three numbers
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "charts/repeating_sets/repeating_sets.h"
#include "common/printer/page_counter.h"
#include "common/printer/printer.h"

namespace quorvix {

inline constexpr std::string_view kSetColumnHeader =
    " |SET# COMBINATION ||SET# COMBINATION ||SET# COMBINATION ||SET# COMBINATION |";
inline constexpr std::string_view kSetSeparator =
    " |                 ||                 ||                 ||                 |";
inline constexpr std::string_view kEmptySetCell = "|                 |";
inline constexpr int kCellsPerRow = 4;
// The rows on the first page (its heading takes the room of four) and on every later one.
inline constexpr int kRowsOnFirstPage = 26;
inline constexpr int kRowsPerPage = 30;

// The set's cell. Numbers have two digits; so has a count up to 99. A count
// of 100 or more is written in full, with a blank fewer after it for each
// digit more (at least one blank stays), so the cell keeps its 19 characters
// up to 99,999.
std::string set_cell(const RepeatingSet& set);

// The numbers of a set as the progress panel shows them: " 07 19 " for a
// pair, " 07 19 33 " for a triple.
std::string set_numbers_text(const RepeatingSet& set);

// The rows of the chart on a printer, as the cells come.
class SetRows {
 public:
  explicit SetRows(Printer& printer);
  // A full row is printed with its separator at once.
  void add(const RepeatingSet& set);
  // The cells waiting, if any, as the last row, made up with empty cells; no
  // separator follows it.
  void flush();

 private:
  Printer& printer_;
  PageCounter pages_;
  std::vector<std::string> cells_;
};

}  // namespace quorvix
