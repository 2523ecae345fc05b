/*
 * Turns repeating sets into fixed-width cells and prints them four to a row. SetRows holds the
 * cells until a row is full, so the caller must flush after the last set or up to three cells go
 * unprinted.
 */
#include "charts/repeating_sets/set_cells.h"

#include <algorithm>

#include "common/game/drawing_text.h"

namespace quorvix {
namespace {

// The count and the blanks that take it to the numbers: six characters from
// a two-digit count to one of five digits.
std::string count_part(int count) {
  const std::string digits = two_digits(count);
  const int blanks = std::max(1, 6 - static_cast<int>(digits.size()));
  return digits + std::string(static_cast<std::size_t>(blanks), ' ');
}

}  // namespace

// Both forms come to 19 characters: 13 up to the second number, then six more, either blanks and
// the edge or the third number and the edge.
std::string set_cell(const RepeatingSet& set) {
  std::string cell = "| " + count_part(set.count) + two_digits(set.x) + " " + two_digits(set.y);
  if (set.is_pair()) return cell + "     |";
  return cell + " " + two_digits(set.z) + "  |";
}

std::string set_numbers_text(const RepeatingSet& set) {
  std::string text = " " + two_digits(set.x) + " " + two_digits(set.y) + " ";
  if (!set.is_pair()) text += two_digits(set.z) + " ";
  return text;
}

SetRows::SetRows(Printer& printer)
    : printer_(printer), pages_({.first = kRowsOnFirstPage, .every = kRowsPerPage}, [this](int) {
        printer_.form_feed();
        printer_.line(kSetColumnHeader);
        printer_.line(kSetSeparator);
      }) {}

void SetRows::add(const RepeatingSet& set) {
  cells_.push_back(set_cell(set));
  if (static_cast<int>(cells_.size()) < kCellsPerRow) return;
  flush();
  printer_.line(kSetSeparator);
  // Counted only after the separator, so a page break never parts a row from it.
  pages_.after_line();
}

void SetRows::flush() {
  // When the sets end on a full row, or there were none, no row of empty cells is printed.
  if (cells_.empty()) return;
  printer_.text(" ");
  for (const std::string& cell : cells_) printer_.text(cell);
  for (std::size_t k = cells_.size(); k < kCellsPerRow; ++k) printer_.text(kEmptySetCell);
  printer_.end_line();
  cells_.clear();
}

}  // namespace quorvix
