// ZYNMENU's full-screen notices: the setup warning, the load error screen and
// the short-database screen. Each waits for a key.
#pragma once

#include "common/console/console.h"
#include "common/ui/error_trap.h"

namespace quorvix {

// The game is not set up yet: points the user to SYSTEM SETUP. When the
// database holds `drawings` (a database copied in beside a setup file not set
// up), a line below tells that choice B keeps them and choice A, which the
// warning names, destroys them.
void show_setup_warning(Console& console, int drawings);

// A database or setup file could not be read or written, or a drive is not
// ready: the load error screen, with the error's text (the file and the
// reason) on a line of its own below the screen's first two lines.
ErrorScreen load_error_screen();

// Fewer than ten recorded drawings: analysis is refused.
void show_short_database(Console& console, int drawings);

}  // namespace quorvix
