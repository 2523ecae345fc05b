/*
 * Paints whole screens, coloured lines and blank areas, leaving the last colours set as the
 * current ones.
 */
#include "common/ui/paint.h"

namespace quorvix {

void repaint_screen(Console& console, Colours colours, std::optional<int> border) {
  console.cls();
  console.color(colours.fg, colours.bg, border);
  // Clears again because the first clear ran before the new colours were set.
  console.cls();
}

void put_pieces(Console& console, int row, int column, std::initializer_list<TextPiece> pieces) {
  console.locate(row, column);
  for (const TextPiece& piece : pieces) {
    console.color(piece.colours);
    console.print(piece.text, true);
  }
}

void blank_rows(Console& console, int top, int bottom, int column, int width) {
  for (int row = top; row <= bottom; ++row) console.blanks(row, column, width);
}

}  // namespace quorvix
