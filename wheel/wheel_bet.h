// A bet from the bet screen's head to its end: the head (and the ranking, the
// first time a ranked method needs it), then the straight six, or for a wheel
// the position legend, the selection, the games on the screen or the
// printer, and the save dialogue.
#pragma once

#include "wheel/selection.h"
#include "wheel/system_selection.h"
#include "wheel/wheel_run.h"

namespace quorvix {

// Runs the bet; the restart point follows in every case (ESC, a printer that
// was not ready, a bet saved or not). File errors are thrown to the trap.
void run_bet(WheelRun& run, Method method, const ChosenSystem& chosen);

}  // namespace quorvix
