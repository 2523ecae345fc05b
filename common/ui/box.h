// Double-line boxes, drawn one cell at a time in the current colours.
#pragma once

#include "common/console/console.h"

namespace quorvix {

// ╔ ═ ╗ / ║ ║ / ╚ ═ ╝ from (top, left) to (bottom, right).
void draw_box(Console& console, int top, int left, int bottom, int right);

// The inner line of a box with a title bar: ╠ at `left`, ═ between, ╣ at `right`.
void draw_box_divider(Console& console, int row, int left, int right);

// A run of one glyph: `count` cells from (row, column) going right.
void draw_run(Console& console, int row, int column, int count, char glyph);

// A run of one glyph down a column from `top` to `bottom`.
void draw_column(Console& console, int column, int top, int bottom, char glyph);

}  // namespace quorvix
