// Where a game setup record is kept: the setup file of the record's own drive
// letter and setup.zyn, the current game of the suite. ZYNMENU writes both
// after every load and when SYSTEM SETUP is left; an import writes them when
// it changed the database of the active drive.
#pragma once

#include "common/files/config.h"
#include "common/files/suite_dir.h"

namespace quorvix {

// Writes `setup` to the setup file of its drive letter, then to setup.zyn.
void save_setup(const SuiteDir& suite, const GameSetup& setup);

}  // namespace quorvix
