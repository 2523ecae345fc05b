// What the screens of ZYNWHEEL share over one run: the console, the suite's
// files, the printer, the clock and the run's one random generator; the game
// setup as the last restart point read it; and what is kept for the whole
// run: the ranking (built at most once), the include-bonus answer of CHECK
// FOR WINNERS, and the trap armed last (a print job's printer trap, CHECK
// YOUR BETS' not-found trap), which stays armed for the rest of the run.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/console/console.h"
#include "common/files/config.h"
#include "common/files/drawings.h"
#include "common/files/suite_dir.h"
#include "common/printer/printer.h"
#include "common/suite/clock.h"
#include "common/suite/random.h"
#include "common/ui/error_trap.h"
#include "common/ui/print_job.h"
#include "wheel/ranking.h"

namespace quorvix {

struct WheelRun {
  Console& console;
  const SuiteDir& suite;
  PrintDevice& printer;
  const Clock& clock;
  RandomSource& random;

  // Re-read from setup.zyn at every restart point.
  GameSetup setup{};
  // Built by the first request of the run that needs it; never rebuilt.
  std::optional<Ranking> ranking{};
  // What the user last typed at CHECK FOR WINNERS' bonus question; empty
  // until that question is reached in this run. The saved bet holds it.
  std::string include_bonus_answer{};
  // The screen of the trap armed last (a print job arms its printer trap):
  // once set, every error of the run ends on it. Unset, an error ends on the
  // failure panel.
  std::optional<ErrorScreen> armed_trap{};

  // The drawing database of the game, checked against its highest number.
  DrawingDatabase database() const { return DrawingDatabase(suite, setup); }
};

// Runs the print job of `look` (run_print_job) with the run's trap as its
// printer trap: once the user passes the printer prompt, the look's
// printer-not-ready screen is the run's armed trap for the rest of the run.
// Any error from there on, the printer not ready above all, abandons the
// printout (what was sent stays printed) and goes to the program's trap,
// which shows that screen with the error's reason under it and leads back
// to the restart point. False on ESC at the prompt (nothing printed).
bool print_in_run_trap(WheelRun& run, const PrintLook& look,
                       const std::function<void(Printer&)>& lines);

// How the ranking is announced while it is built.
enum class RankingNotice {
  PleaseWait,  // the bet screen's blinking "Please wait" at row 12
  Silent,      // ROLL YOUR OWN builds it without a message
};

// The run's ranking, built first when it is not there yet. Throws what the
// database's reader throws; the ranking is then still not there.
const Ranking& ranking_of_run(WheelRun& run, RankingNotice notice);

}  // namespace quorvix
