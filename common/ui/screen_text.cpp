/*
 * Writes texts and blank blocks to the console.
 */
#include "common/ui/screen_text.h"

namespace quorvix {

void show_text(Console& console, const ScreenText& text) {
  console.color(text.colours.fg, text.colours.bg, text.border);
  console.put(text.row, text.column, text.text);
}

void show_blanks(Console& console, const BlankBlock& blanks) {
  // Both ends count: top 12 and bottom 12 give one row.
  for (int row = blanks.top; row <= blanks.bottom; ++row) {
    console.blanks(row, blanks.column, blanks.width);
  }
}

}  // namespace quorvix
