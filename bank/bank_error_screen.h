// The bank's screen for a file it cannot use (a missing, unreadable,
// malformed or unwritable database or configuration file): what went wrong,
// and a key back to the main menu. The bank runs inside the error trap that
// shows it.
#pragma once

#include "common/ui/error_trap.h"

namespace quorvix {

// The bank's error screen: its frame and texts in the bank's colours, the
// error's text on a white band of up to four lines.
ErrorScreen bank_failure_screen();

}  // namespace quorvix
