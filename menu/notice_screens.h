// ZYNMENU's full-screen notices: the setup warning, the load error screen and
// the short-database screen. Each waits for a key.
#pragma once

#include "common/console/console.h"
#include "common/ui/error_trap.h"

namespace quorvix {

// The game is not set up yet: points the user to SYSTEM SETUP.
void show_setup_warning(Console& console);

// A database or setup file could not be read or written, or a drive is not
// ready: the load error screen, with the error's text (the file and the
// reason) on a line of its own below the screen's first two lines.
ErrorScreen load_error_screen();

// Fewer than ten recorded drawings: analysis is refused.
void show_short_database(Console& console, int drawings);

}  // namespace quorvix
