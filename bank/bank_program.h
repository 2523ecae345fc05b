// ZYNNEW, the winning-numbers bank: records, changes and deletes the drawings
// of the drawing database and hands control back to ZYNMENU.
#pragma once

#include "common/suite/program.h"

namespace quorvix {

// Made by make_program<BankProgram> (common/suite/program.h).
class BankProgram;

}  // namespace quorvix
