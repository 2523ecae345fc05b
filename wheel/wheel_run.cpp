#include "wheel/wheel_run.h"

#include "common/ui/colours.h"

namespace quorvix {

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
