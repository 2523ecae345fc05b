// ZYNMENU: the program the suite starts with and every working program returns
// to: splash, data-drive question, load and recount of the database, the main
// menu with its hand-over to ZYNNEW, ZYNNEW2 and ZYNWHEEL, and SYSTEM SETUP.
#pragma once

#include "common/suite/program.h"

namespace quorvix {

// Made by make_program<MenuProgram> (common/suite/program.h).
class MenuProgram;

}  // namespace quorvix
