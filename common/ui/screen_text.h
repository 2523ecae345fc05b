// Texts and blanks at fixed places of the screen in their own colours: what the
// style structs of the printer prompt and the printer-not-ready screen are
// made of, so that each program states its rows, columns, colours and texts
// with designated initialisers.
#pragma once

#include <optional>
#include <string_view>

#include "common/console/console.h"

namespace quorvix {

struct ScreenText {
  int row = 1;
  int column = 1;
  std::string_view text;
  Colours colours{};
  std::optional<int> border{};  // set with the colours when given
};

// `width` blanks at `column` of every row from `top` to `bottom`.
struct BlankBlock {
  int top = 1;
  int bottom = 1;
  int column = 1;
  int width = 0;
};

// Sets the text's colours (and border), then writes it at its place.
void show_text(Console& console, const ScreenText& text);

// Writes the blanks in the current colours.
void show_blanks(Console& console, const BlankBlock& blanks);

}  // namespace quorvix
