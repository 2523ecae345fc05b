// Text from outside (a file's name, a cell of a history, an argument) as a
// message may show it on a terminal: control characters and bytes that are
// not UTF-8 could move the cursor, recolour the screen or worse, so they are
// written as escapes instead.
#pragma once

#include <string>
#include <string_view>

namespace quorvix {

// `text` with every control character (C0, DEL and the C1 controls
// U+0080-U+009F) and every byte that is not part of valid UTF-8 written as
// "\xNN" (ESC is "\x1b"); the rest, UTF-8 letters included, as it stands.
// Applying it twice changes nothing more.
std::string printable(std::string_view text);
// printable(), but the line feeds of a message of several lines kept.
std::string printable_lines(std::string_view text);

}  // namespace quorvix
