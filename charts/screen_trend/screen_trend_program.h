// ZYNNEW3: the screen trend chart. A bar for every number of the game, as
// high as its hit count over all recorded drawings, on a hit scale of fifteen
// rows, and on request a line at the average hits. Started from the analysis
// menu; hands control back to it.
#pragma once

#include "common/suite/program.h"

namespace quorvix {

// Made by make_program<ScreenTrendProgram> (common/suite/program.h).
class ScreenTrendProgram;

}  // namespace quorvix
