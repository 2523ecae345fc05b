// Answer fields: the single-key field with its blinking mark, and the
// line-input field.
#pragma once

#include <string>

#include "common/console/console.h"

namespace quorvix {

struct FieldColours {
  int mark = 26;  // blinking light green
  int echo = 10;  // light green
};

// Writes the mark "_" at (row, column) in the mark colour (the background stays),
// waits for a key and, unless it is ESC, echoes it there in the echo colour.
// Returns the key; the caller validates it. The echo colour stays current (the
// mark colour after ESC). A key without a glyph of its own (Enter, Backspace,
// other control keys, extended keys) is echoed as a blank.
Key single_key_field(Console& console, int row, int column, FieldColours colours = {});

// The user types a line at (row, column) in the current colours, shown as
// typed, with the cursor visible; Backspace removes the last character; Enter
// ends it. The line is returned without leading blanks. ESC abandons the line
// and returns a text holding only ESC. The line cannot run past column 80
// (a key that would take it further beeps).
std::string line_input_field(Console& console, int row, int column);

}  // namespace quorvix
