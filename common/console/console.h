// The console the programs draw on: colours, cursor, text, sounds, pauses and
// keys over the 25 x 80 cell model. Strings are code-page-437 byte strings;
// every byte is a glyph, so text from files can never carry terminal control
// sequences. Writes outside the grid are clipped, never a crash.
#pragma once

#include <optional>
#include <string_view>

#include "common/console/backend.h"
#include "common/console/keys.h"
#include "common/console/screen.h"

namespace quorvix {

class Console {
 public:
  explicit Console(Backend& backend) : backend_(backend) {}
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // Later text uses these colours. fg 0-31 (16-31 blink), bg 0-15. A border
  // colour, when given, is painted around the 80 x 25 area where there is room.
  void color(int fg, int bg, std::optional<int> border = std::nullopt);
  void color(Colours colours) { color(colours.fg, colours.bg); }
  Colours colours() const { return colours_; }

  // Moves the cursor; `cursor_visible`, when given, shows or hides it.
  void locate(int row, int column, std::optional<bool> cursor_visible = std::nullopt);
  void show_cursor(bool visible);

  // Writes text at the cursor. Without `continued`, the cursor then moves to
  // column 1 of the next row. Text runs on past column 80 to the next row; a
  // move below row 25 scrolls the screen up one row.
  void print(std::string_view text, bool continued = false);
  // locate(row, column) and print(text, continued = true): the cursor stays
  // right after the text. The usual way a screen is painted.
  void put(int row, int column, std::string_view text);
  // put() of `count` blanks.
  void blanks(int row, int column, int count);

  // Fills every cell with a blank in the current colours; cursor to (1, 1).
  void cls();

  void beep();
  void buzz();
  // A pause of `steps` steps (one step has one fixed duration, set in the backend).
  void pause(long steps);
  // Puts the screen on the terminal now. The terminal is otherwise brought
  // up to date every few milliseconds while the program draws and whenever it
  // waits; a message drawn before long work (a print job) is refreshed so
  // that it is seen while the work goes on.
  void refresh() { backend_.show(screen_); }

  // Reads a key without waiting: "" when none is waiting.
  Key inkey();
  // Waits for any key and returns it, not echoed.
  Key wait_key();

  const Screen& screen() const { return screen_; }

 private:
  void put_glyph(unsigned char glyph);
  void new_line();
  Cell blank_cell() const;
  void changed() { backend_.screen_changed(screen_); }

  Backend& backend_;
  Screen screen_;
  Colours colours_{7, 0};
};

}  // namespace quorvix
