// ZYNNEW3: the screen trend chart. A bar for every number of the game, as
// high as its hit count over all recorded drawings, on a hit scale of fifteen
// rows, and on request a line at the average hits. Started from the analysis
// menu; hands control back to it.
#pragma once

#include <memory>

#include "common/suite/program.h"

namespace quorvix {

std::unique_ptr<Program> make_screen_trend_program(SuiteContext& context);

}  // namespace quorvix
