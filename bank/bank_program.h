// ZYNNEW, the winning-numbers bank: records, changes and deletes the drawings
// of the drawing database and hands control back to ZYNMENU.
#pragma once

#include <memory>

#include "common/suite/program.h"

namespace quorvix {

std::unique_ptr<Program> make_bank_program(SuiteContext& context);

}  // namespace quorvix
