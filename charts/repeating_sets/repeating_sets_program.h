// ZYNSTAT3: the repeating sets chart. Prints every pair and every triple of
// numbers drawn together in at least two of the latest drawings (as many as
// the user chooses, with or without the bonus numbers), with how often each
// repeats, while a panel shows the search. Started from the analysis menu on
// its chart screen; hands control back to it.
#pragma once

#include "common/suite/program.h"

namespace quorvix {

// Made by make_program<RepeatingSetsProgram> (common/suite/program.h).
class RepeatingSetsProgram;

}  // namespace quorvix
