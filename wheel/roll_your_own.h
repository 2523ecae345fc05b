// ROLL YOUR OWN: up to 100 straight tickets printed, each six numbers mixed
// from the hot, the due and a random pool as the user asks. The ticket
// count (one to three keys), the picks panel (HOT and DUE typed, RANDOM what
// is left), then its print job: the printer prompt and the printout, whose
// printer trap is the run's and stays armed for the rest of the run
// (print_in_run_trap).
#pragma once

#include "wheel/wheel_run.h"

namespace quorvix {

// From the screen to the end of the printout; the restart point follows in
// every case (ESC at any key, the printer not ready).
void roll_your_own(WheelRun& run);

}  // namespace quorvix
