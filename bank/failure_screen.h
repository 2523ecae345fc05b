// The bank's screen for a file it cannot use (a missing, unreadable,
// malformed or unwritable database or configuration file): what went wrong,
// and a key back to the main menu.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/console/console.h"

namespace quorvix {

// The text cut into lines of at most `width` characters, at blanks where it
// has them; at most `max_lines` lines, the last one ending in "..." when the
// text does not fit.
std::vector<std::string> wrapped_lines(std::string_view text, std::size_t width,
                                       std::size_t max_lines);

// Shows the message in the bank's colours and waits for any key.
void show_file_failure(Console& console, std::string_view message);

}  // namespace quorvix
