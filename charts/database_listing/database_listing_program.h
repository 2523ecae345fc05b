// ZYNSTAT2: the database listing. A menu of three items: every recorded
// drawing listed on the screen, twenty to a page, or on the printer, and the
// way back to the analysis menu. Started from the analysis menu; hands control
// back to it.
#pragma once

#include "common/suite/program.h"

namespace quorvix {

// Made by make_program<DatabaseListingProgram> (common/suite/program.h).
class DatabaseListingProgram;

}  // namespace quorvix
