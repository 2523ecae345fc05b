#include "wheel/wheel_run.h"

#include "common/ui/colours.h"
#include "wheel/failure_panel.h"

namespace quorvix {

void print_in_run_trap(WheelRun& run, std::string_view chart, const PrinterNotReadyStyle& style,
                       const std::function<void(Printer&)>& printout) {
  run.armed_trap = printer_trap_screen(style);
  Printer printer(run.printer, chart);
  printout(printer);
  printer.end();
}

const Ranking& ranking_of_run(WheelRun& run, RankingNotice notice) {
  if (!run.ranking) {
    if (notice == RankingNotice::PleaseWait) {
      run.console.color(colour::blinking(colour::kBrightWhite), colour::kBrown);
      run.console.put(12, 19, " Please wait.... Compiling Lottery Numbers. ");
      run.console.color(kBlueOnWhite);
    }
    run.ranking = rank_database(run.database(), run.setup.highest);
  }
  return *run.ranking;
}

}  // namespace quorvix
