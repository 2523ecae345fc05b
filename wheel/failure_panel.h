// ZYNWHEEL's screens for an error it cannot go on from (a missing or damaged
// wheel file, drawing database or configuration file, a saved bet that
// cannot be written or read): the failure panel over the screen it happened
// on, with the error's text and the key back; and the screens of the traps
// that, once armed, stay armed for the rest of the run, with the error's text
// under them: a printout's printer-not-ready screen (printer_trap.h), and
// CHECK YOUR BETS' "NOT FOUND" screen.
#pragma once

#include "common/ui/colours.h"
#include "common/ui/error_trap.h"
#include "common/ui/printer_trap.h"

namespace quorvix {

// Where the key after the failure leads.
enum class FailureExit {
  BetMenu,   // the restart point
  MainMenu,  // the configuration cannot be read: back to ZYNMENU
};

ErrorScreen failure_panel(FailureExit exit);

// The printer-not-ready screen of ROLL YOUR OWN and CHECK FOR WINNERS: rows 5
// to 21 blanked black, the message in yellow and the prompt in light green.
inline constexpr PrinterNotReadyStyle kBlackPrinterNotReady{
    .bar = {.colours = kBlackOnBlack, .blanks = {.top = 5, .bottom = 21, .column = 1, .width = 79}},
    .message = {.row = 12,
                .column = 29,
                .text = " Printer is Not Ready. ",
                .colours = kYellowOnBlack},
    .prompt = {.row = 14,
               .column = 24,
               .text = "    Press Any Key To Continue.....",
               .colours = kLightGreenOnBlack},
};

// CHECK YOUR BETS' screen for a saved bet it cannot use (none saved, a
// damaged checkbet.zyn, a missing or damaged wheel file): " Previously Stored
// Bet Selections NOT FOUND! ", the error's text on rows 16 to 19.
ErrorScreen not_found_screen();

}  // namespace quorvix
