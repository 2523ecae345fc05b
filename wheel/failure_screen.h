// ZYNWHEEL's screens for an error it cannot go on from (a missing or damaged
// wheel file, drawing database or configuration file, a saved bet that
// cannot be written): the failure panel over the screen it happened on, with
// the error's text and the key back, and, once a printout has armed the
// printer trap, the printer-not-ready screen with the error's text under it.
#pragma once

#include "common/ui/error_trap.h"
#include "common/ui/printer_trap.h"

namespace quorvix {

// Where the key after the failure leads.
enum class FailureExit {
  BetMenu,   // the restart point
  MainMenu,  // the configuration cannot be read: back to ZYNMENU
};

ErrorScreen failure_panel(FailureExit exit);

// The printer trap's screen in `style`, the error's text on rows 16 to 19.
ErrorScreen printer_trap_screen(const PrinterNotReadyStyle& style);

}  // namespace quorvix
