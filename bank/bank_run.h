// What the actions of the bank share: the console, the suite directory, the
// configuration as last read from setup.zyn, and the way an action that can
// start itself anew is run.
#pragma once

#include "common/console/console.h"
#include "common/files/config.h"
#include "common/files/drawings.h"
#include "common/files/suite_dir.h"

namespace quorvix {

struct BankRun {
  Console& console;
  const SuiteDir& suite;
  const GameSetup& setup;

  // The drawing database on the drive of the configuration, checked against
  // its highest number.
  DrawingDatabase database() const { return DrawingDatabase(suite, setup); }
};

// Runs an action round after round, each round a fresh `Round` (so its
// dialogue state starts clear), while a round's run() asks for the action to
// start anew.
template <typename Round>
void run_rounds(const BankRun& bank) {
  while (Round(bank).run()) {
  }
}

}  // namespace quorvix
