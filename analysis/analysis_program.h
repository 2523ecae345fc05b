// ZYNNEW2: SEARCHING HIGH and LOW. The analysis menu: it starts the sort when
// the bank changed the database, hands control to the chart programs by
// name, prints the spot trend, skip and hit and hit sequence charts itself,
// and returns to the main menu.
#pragma once

#include "common/suite/program.h"

namespace quorvix {

// Made by make_program<AnalysisProgram> (common/suite/program.h).
class AnalysisProgram;

}  // namespace quorvix
