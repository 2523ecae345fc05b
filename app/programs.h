// Every program of the suite, for the runner: app/programs.cpp names each
// program's title with its factory.
#pragma once

#include "common/suite/runner.h"

namespace quorvix {

// A registry of every program of the suite.
ProgramRegistry make_program_registry();

}  // namespace quorvix
