// ZYNSORT: puts the drawing database into date order after the bank changed
// it, showing its progress over the analysis menu, and hands control back to
// ZYNNEW2 with the sort flag 3 (2 when the sort failed); straight to ZYNMENU
// when the sort flag cannot be written.
#pragma once

#include "common/suite/program.h"

namespace quorvix {

// Made by make_program<SortProgram> (common/suite/program.h).
class SortProgram;

}  // namespace quorvix
