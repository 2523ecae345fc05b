// ZYNSORT: puts the drawing database into date order after the bank changed
// it, showing its progress over the analysis menu, and hands control back to
// ZYNNEW2 with the sort flag 3 (2 when the sort failed).
#pragma once

#include <memory>

#include "common/suite/program.h"

namespace quorvix {

std::unique_ptr<Program> make_sort_program(SuiteContext& context);

}  // namespace quorvix
