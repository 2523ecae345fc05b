// The selected numbers SEL(1..S) of a wheel bet, by method, shown on the bet
// screen's "YOUR:" row as they are chosen: the ranked texts of HOT, DUE and
// ZYN Special COMBO, YOUR OWN's typed numbers, or RANDOM's draws.
#pragma once

#include <optional>
#include <vector>

#include "wheel/selection.h"
#include "wheel/wheel_run.h"

namespace quorvix {

// SEL in position order; nullopt when the user pressed ESC during YOUR OWN's
// entry. The ranked methods need the run's ranking built.
std::optional<std::vector<int>> select_for_wheel(WheelRun& run, Method method, int size);

}  // namespace quorvix
