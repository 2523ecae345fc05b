// Where ZYNMENU keeps a game setup record: the setup file of the record's own
// drive letter and setup.zyn, the current game of the suite.
#pragma once

#include "common/files/config.h"
#include "common/files/suite_dir.h"

namespace quorvix {

// Writes `setup` to the setup file of its drive letter, then to setup.zyn.
void save_setup(const SuiteDir& suite, const GameSetup& setup);

}  // namespace quorvix
