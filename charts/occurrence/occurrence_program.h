// ZYNNEW5: the number occurrence chart. Prints, for every number of the
// game, how often it was drawn in windows of 50 drawings sliding over the
// latest 100 (with or without the bonus numbers). Started from the analysis
// menu on its chart screen; hands control back to it.
#pragma once

#include "common/suite/program.h"

namespace quorvix {

// Made by make_program<OccurrenceProgram> (common/suite/program.h).
class OccurrenceProgram;

}  // namespace quorvix
