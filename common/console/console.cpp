/*
 * Text reaches the screen model one byte at a time: print() passes each byte to put_glyph(), which
 * starts a new line when needed, and tells the backend once at the end. The cursor lives in the
 * model and the current colours here, so color() leaves cells already drawn as they are.
 */
#include "common/console/console.h"

#include <algorithm>

namespace quorvix {

void Console::color(int fg, int bg, std::optional<int> border) {
  colours_ = Colours{std::clamp(fg, 0, 31), std::clamp(bg, 0, 15)};
  if (border) {
    screen_.set_border(std::clamp(*border, 0, 15));
    changed();
  }
}

void Console::locate(int row, int column, std::optional<bool> cursor_visible) {
  screen_.set_cursor(std::clamp(row, 1, kRows), std::clamp(column, 1, kColumns));
  if (cursor_visible) screen_.set_cursor_visible(*cursor_visible);
  changed();
}

void Console::show_cursor(bool visible) {
  screen_.set_cursor_visible(visible);
  changed();
}

Cell Console::blank_cell() const {
  // Colour 20 gives foreground 4 with blink set: the low four bits are the colour.
  return Cell{' ', static_cast<std::uint8_t>(colours_.fg & 15),
              static_cast<std::uint8_t>(colours_.bg), colours_.fg >= 16};
}

void Console::new_line() {
  if (screen_.cursor_row() == kRows) {
    screen_.scroll_up(blank_cell());
    screen_.set_cursor(kRows, 1);
  } else {
    screen_.set_cursor(screen_.cursor_row() + 1, 1);
  }
}

void Console::put_glyph(unsigned char glyph) {
  // The wrap waits for the next byte: text ending in column 80 leaves the cursor at 81, so filling
  // row 25 does not scroll, and print()'s own new line moves down one row, not two.
  if (screen_.cursor_column() > kColumns) new_line();
  Cell& cell = screen_.at(screen_.cursor_row(), screen_.cursor_column());
  cell = blank_cell();
  cell.glyph = glyph;
  screen_.set_cursor(screen_.cursor_row(), screen_.cursor_column() + 1);
}

void Console::print(std::string_view text, bool continued) {
  for (char c : text) put_glyph(static_cast<unsigned char>(c));
  if (!continued) new_line();
  changed();
}

void Console::put(int row, int column, std::string_view text) {
  locate(row, column);
  print(text, true);
}

void Console::blanks(int row, int column, int count) {
  // A negative count must become 0 before the cast, or it would turn into a huge length.
  put(row, column, std::string(static_cast<std::size_t>(std::max(count, 0)), ' '));
}

void Console::cls() {
  screen_.fill(blank_cell());
  screen_.set_cursor(1, 1);
  changed();
}

void Console::beep() { backend_.beep(); }

void Console::buzz() { backend_.buzz(); }

void Console::pause(long steps) { backend_.pause(screen_, std::max(steps, 0L)); }

Key Console::inkey() { return backend_.poll_key(screen_); }

Key Console::wait_key() { return backend_.wait_key(screen_); }

}  // namespace quorvix
