// ZYNMENU's full-screen notices: the setup warning, the load error screen and
// the short-database screen. Each waits for a key.
#pragma once

#include "common/console/console.h"

namespace quorvix {

// The game is not set up yet: points the user to SYSTEM SETUP.
void show_setup_warning(Console& console);

// A database or setup file could not be read, or a drive is not ready.
// Returns the key pressed (ESC ends the suite).
Key show_load_error(Console& console);

// Fewer than ten recorded drawings: analysis is refused.
void show_short_database(Console& console, int drawings);

}  // namespace quorvix
