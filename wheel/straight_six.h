// The straight six (system A): six numbers on row 12 of the bet screen,
// neither printed nor saved; YOUR OWN has none and says so.
#pragma once

#include "wheel/selection.h"
#include "wheel/wheel_run.h"

namespace quorvix {

// Shows the method's straight six (the ranking is built already for the
// ranked methods) and the continue prompt; the restart point follows
// whatever key is pressed.
void show_straight_six(WheelRun& run, Method method);

}  // namespace quorvix
