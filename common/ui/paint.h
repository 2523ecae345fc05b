// Painting helpers for screens built from coloured runs: a whole screen in new
// colours, a line made of text pieces in their own colours, and a block of
// rows blanked over a fixed width.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "common/console/console.h"

namespace quorvix {

// The suite's way of painting the whole screen in new colours: clear, set the
// colours (and the border, when given), clear again.
void repaint_screen(Console& console, Colours colours, std::optional<int> border = std::nullopt);

struct TextPiece {
  std::string_view text;
  Colours colours;
};

// Writes the pieces one after another from (row, column), each in its own
// colours; the colours of the last piece stay current.
void put_pieces(Console& console, int row, int column, std::initializer_list<TextPiece> pieces);

// `width` blanks at `column` of every row from `top` to `bottom`, in the
// current colours.
void blank_rows(Console& console, int top, int bottom, int column, int width);

}  // namespace quorvix
