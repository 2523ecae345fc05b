// The 25 x 80 cell model of the console. Every program draws into it; the
// backends only show it. Rows and columns count from 1, as the screens do.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quorvix {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;

// A foreground and a background colour of the 16-colour palette. Foregrounds
// 16 to 31 are the colour (code minus 16) blinking.
struct Colours {
  int fg = 7;
  int bg = 0;
  friend bool operator==(const Colours&, const Colours&) = default;
};

struct Cell {
  std::uint8_t glyph = ' ';  // code-page-437 byte
  std::uint8_t fg = 7;       // 0-15
  std::uint8_t bg = 0;       // 0-15
  bool blink = false;
  friend bool operator==(const Cell&, const Cell&) = default;
};

class Screen {
 public:
  Screen();

  // The cell at (row, column), both from 1. Out-of-range positions are clamped.
  const Cell& at(int row, int column) const;
  Cell& at(int row, int column);

  // Row `row` as its 80 glyph bytes.
  std::string row_text(int row) const;

  int cursor_row() const { return cursor_row_; }
  int cursor_column() const { return cursor_column_; }
  bool cursor_visible() const { return cursor_visible_; }
  int border() const { return border_; }

  // Fills every cell with a blank in the given colours.
  void fill(const Cell& blank);
  // Moves rows 2-25 up one row and blanks row 25 with `blank`.
  void scroll_up(const Cell& blank);

  void set_cursor(int row, int column);
  void set_cursor_visible(bool visible) { cursor_visible_ = visible; }
  void set_border(int border) { border_ = border; }

 private:
  std::array<Cell, kRows * kColumns> cells_{};
  int cursor_row_ = 1;
  int cursor_column_ = 1;
  bool cursor_visible_ = true;
  int border_ = 0;
};

}  // namespace quorvix
