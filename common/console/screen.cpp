/*
 * Keeps the cells in one array, row after row, so a cell is found by arithmetic and scrolling is a
 * shift by one row's length.
 */
#include "common/console/screen.h"

#include <algorithm>

namespace quorvix {
namespace {

int index_of(int row, int column) {
  row = std::clamp(row, 1, kRows);
  column = std::clamp(column, 1, kColumns);
  // (2, 1) is index 80; (30, 90) is clamped to (25, 80), index 1999.
  return (row - 1) * kColumns + (column - 1);
}

}  // namespace

Screen::Screen() { fill(Cell{}); }

const Cell& Screen::at(int row, int column) const { return cells_[index_of(row, column)]; }

Cell& Screen::at(int row, int column) { return cells_[index_of(row, column)]; }

std::string Screen::row_text(int row) const {
  std::string text(kColumns, ' ');
  for (int column = 1; column <= kColumns; ++column) {
    text[column - 1] = static_cast<char>(at(row, column).glyph);
  }
  return text;
}

void Screen::fill(const Cell& blank) { cells_.fill(blank); }

void Screen::scroll_up(const Cell& blank) {
  std::copy(cells_.begin() + kColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kColumns, cells_.end(), blank);
}

void Screen::set_cursor(int row, int column) {
  cursor_row_ = std::clamp(row, 1, kRows);
  // Column 81 is allowed: it marks a full row whose wrap is still to come.
  cursor_column_ = std::clamp(column, 1, kColumns + 1);
}

}  // namespace quorvix
