// ZYNWHEEL: PLACE YOUR BETS. The bet menu and its restart point, the ranking
// of the numbers, the five selection methods, the twenty wheeling systems, the
// bet screen with its game grid and printed listing, and the saved bet; ROLL
// YOUR OWN's printed straight tickets, CHECK YOUR BETS (the saved bet against
// a drawing typed) and CHECK FOR WINNERS (a search of the drawing database).
#pragma once

#include "common/suite/program.h"

namespace quorvix {

// Made by make_program<WheelProgram> (common/suite/program.h).
class WheelProgram;

}  // namespace quorvix
