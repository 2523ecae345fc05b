/*
 * Draws boxes from single glyphs written cell by cell. The box and its divider place their own end
 * glyphs and leave the horizontal stretch between them to draw_run. No colour is set here, so the
 * caller's current colours apply.
 */
#include "common/ui/box.h"

#include <string>

#include "common/console/glyphs.h"

namespace quorvix {

void draw_run(Console& console, int row, int column, int count, char glyph) {
  for (int i = 0; i < count; ++i) console.put(row, column + i, std::string(1, glyph));
}

// Both `top` and `bottom` are drawn, so rows 3 to 5 take three glyphs.
void draw_column(Console& console, int column, int top, int bottom, char glyph) {
  for (int row = top; row <= bottom; ++row) console.put(row, column, std::string(1, glyph));
}

void draw_box(Console& console, int top, int left, int bottom, int right) {
  console.put(top, left, std::string(1, glyph::kBoxTopLeft));
  // The corners are written separately, so the run covers only the columns between them: left 1
  // and right 10 give 8 cells, columns 2 to 9.
  draw_run(console, top, left + 1, right - left - 1, glyph::kBoxHorizontal);
  console.put(top, right, std::string(1, glyph::kBoxTopRight));
  for (int row = top + 1; row < bottom; ++row) {
    console.put(row, left, std::string(1, glyph::kBoxVertical));
    console.put(row, right, std::string(1, glyph::kBoxVertical));
  }
  console.put(bottom, left, std::string(1, glyph::kBoxBottomLeft));
  draw_run(console, bottom, left + 1, right - left - 1, glyph::kBoxHorizontal);
  console.put(bottom, right, std::string(1, glyph::kBoxBottomRight));
}

void draw_box_divider(Console& console, int row, int left, int right) {
  console.put(row, left, std::string(1, glyph::kBoxLeftTee));
  draw_run(console, row, left + 1, right - left - 1, glyph::kBoxHorizontal);
  console.put(row, right, std::string(1, glyph::kBoxRightTee));
}

}  // namespace quorvix
