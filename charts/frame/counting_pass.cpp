/*
 * Feeds each drawing to both tallies in one loop, so counts and average cover the same drawings.
 */
#include "charts/frame/counting_pass.h"

namespace quorvix {

CountingPass count_drawings(std::span<const Drawing> drawings, const GameSetup& game) {
  CountingPass pass;
  AverageHits average(game);
  for (const Drawing& drawing : drawings) {
    pass.hits.add(drawing);
    average.add(drawing);
  }
  pass.average_hits = average.value();
  return pass;
}

}  // namespace quorvix
