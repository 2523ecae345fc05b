// ZYNNEW2: SEARCHING HIGH and LOW. The analysis menu: it starts the sort when
// the bank changed the database, hands control to the chart programs by
// name, prints the spot trend, skip and hit and hit sequence charts itself,
// and returns to the main menu.
#pragma once

#include <memory>

#include "common/suite/program.h"

namespace quorvix {

std::unique_ptr<Program> make_analysis_program(SuiteContext& context);

}  // namespace quorvix
