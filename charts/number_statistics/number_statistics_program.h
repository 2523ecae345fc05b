// ZYNSTAT1: the number statistics chart. For every number of the game, its
// hit count over all recorded drawings and over the last ten, and its status,
// HOT, DUE or AVG, against the band around the average hits; one screen, two
// for a game of more than 56 numbers. Started from the analysis menu; hands
// control back to it.
#pragma once

#include "common/suite/program.h"

namespace quorvix {

// Made by make_program<NumberStatisticsProgram> (common/suite/program.h).
class NumberStatisticsProgram;

}  // namespace quorvix
