// Every program this build holds, for the runner.
#pragma once

#include "common/suite/runner.h"

namespace quorvix {

ProgramRegistry make_program_registry();

}  // namespace quorvix
