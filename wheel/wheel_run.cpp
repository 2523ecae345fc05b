/*
 * Connects the screens to the run's shared state: a print job's arming callback sets the run's
 * trap, and the first request for the ranking builds and keeps it.
 */
#include "wheel/wheel_run.h"

#include "common/ui/colours.h"
#include "wheel/failure_panel.h"

namespace quorvix {

bool print_in_run_trap(WheelRun& run, const PrintLook& look,
                       const std::function<void(Printer&)>& lines) {
  return run_print_job(run.console, run.printer, look, lines,
                       {.arm = [&run](const PrinterNotReadyStyle& not_ready) {
                         run.armed_trap = printer_not_ready_screen(not_ready);
                       }});
}

const Ranking& ranking_of_run(WheelRun& run, RankingNotice notice) {
  if (!run.ranking) {
    if (notice == RankingNotice::PleaseWait) {
      run.console.color(colour::blinking(colour::kBrightWhite), colour::kBrown);
      run.console.put(12, 19, " Please wait.... Compiling Lottery Numbers. ");
      run.console.color(kBlueOnWhite);
    }
    // Stored only once rank_database has returned, so after a throw the next request builds again.
    run.ranking = rank_database(run.database(), run.setup.highest);
  }
  return *run.ranking;
}

}  // namespace quorvix
