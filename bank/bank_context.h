// What the actions of the bank share: the console, the suite directory and
// the configuration as last read from setup.zyn.
#pragma once

#include "common/console/console.h"
#include "common/files/config.h"
#include "common/files/drawings.h"
#include "common/files/suite_dir.h"

namespace quorvix {

struct BankContext {
  Console& console;
  const SuiteDir& suite;
  const GameSetup& setup;

  // The drawing database on the drive of the configuration.
  DrawingDatabase database() const { return DrawingDatabase(suite, setup.drive); }
};

}  // namespace quorvix
