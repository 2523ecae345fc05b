// ZYNNEW5: the number occurrence chart. Prints, for every number of the
// game, how often it was drawn in windows of 50 drawings sliding over the
// latest 100 (with or without the bonus numbers). Started from the analysis
// menu on its chart screen; hands control back to it.
#pragma once

#include <memory>

#include "common/suite/program.h"

namespace quorvix {

std::unique_ptr<Program> make_occurrence_program(SuiteContext& context);

}  // namespace quorvix
