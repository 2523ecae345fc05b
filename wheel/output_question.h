// The bet screen's question whether the games go to the screen or the
// printer, in its blue box on rows 11 to 13.
#pragma once

#include <optional>

#include "common/console/console.h"

namespace quorvix {

enum class GamesTo { Screen, Printer };

// Asks until S, s, P or p is typed (any other key: a timed message and the
// question again); nullopt on ESC. The box is erased after the answer.
std::optional<GamesTo> ask_screen_or_printer(Console& console);

}  // namespace quorvix
