// CHECK YOUR BETS: the saved bet (checkbet.zyn) against a drawing the user
// types. The bet screen with the saved numbers on its "YOUR:" row, the entry
// panel for the six winning numbers and the game's bonus numbers, and every
// game of the saved system in the game grid, each number drawn painted in a
// colour of its own. From the reading of the saved bet on, an error ends on
// the "NOT FOUND" screen, whose trap stays armed for the rest of the run.
#pragma once

#include "wheel/wheel_run.h"

namespace quorvix {

// From the bet screen's head to the continue prompt after the last game; the
// restart point follows in every case.
void check_your_bets(WheelRun& run);

}  // namespace quorvix
