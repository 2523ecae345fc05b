// Answer fields: the single-key field with its blinking mark, and the
// line-input field.
#pragma once

#include <string>

#include "common/console/console.h"
#include "common/ui/colours.h"

namespace quorvix {

// What ESC does in a single-key field.
enum class EscKey {
  Leaves,  // returned at once, not echoed: the caller leaves its dialogue
  Echoed,  // echoed (as a blank) like any other key, for the caller to refuse
};

struct SingleKeyStyle {
  int mark = colour::blinking(colour::kLightGreen);
  int echo = colour::kLightGreen;
  EscKey esc = EscKey::Leaves;
};

// What a field writes for a key it echoes: the key's own glyph, or a blank
// for a key without one (Enter, ESC, Backspace, other control keys, extended
// keys).
std::string key_echo(const Key& key);

// Writes the mark "_" at (row, column) in the mark colour (the background stays),
// waits for a key and echoes it there in the echo colour, ESC only where the
// style says so. Returns the key; the caller validates it. The echo colour
// stays current (the mark colour after an ESC that leaves). A key without a
// glyph of its own (Enter, ESC, Backspace, other control keys, extended keys)
// is echoed as a blank.
Key single_key_field(Console& console, int row, int column, SingleKeyStyle style = {});

// The user types a line at (row, column) in the current colours, shown as
// typed, with the cursor visible; Backspace removes the last character; Enter
// ends it. The line is returned without leading blanks. ESC abandons the line
// and returns a text holding only ESC. The line cannot run past column 80
// (a key that would take it further beeps).
std::string line_input_field(Console& console, int row, int column);

}  // namespace quorvix
