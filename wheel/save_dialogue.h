// The save dialogue that ends a wheel bet: "Save Game Selections for CHECK
// YOUR BETS (Y/N)?", then the warning that the bet saved before is removed.
#pragma once

#include "common/console/console.h"

namespace quorvix {

// True when the user answered Y (or y) to both questions; the screen then
// shows " Saving Bet Selections " and the caller writes the bet. Any other
// key, ESC included, at either question: false, nothing to save.
[[nodiscard]] bool confirm_save(Console& console);

}  // namespace quorvix
