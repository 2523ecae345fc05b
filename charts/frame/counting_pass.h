// The counting pass of the number charts (the statistics chart and the screen
// trend chart): over the recorded drawings, each number's hit count (all
// eight number fields compared, at most one hit per drawing) and the average
// hits a number would have if all came up equally often.
#pragma once

#include <span>

#include "common/files/config.h"
#include "common/files/drawings.h"
#include "common/game/hits.h"

namespace quorvix {

struct CountingPass {
  HitCounts hits;
  // (P x T - absent bonus fields) / N, in single precision (AverageHits).
  float average_hits = 0;
};

CountingPass count_drawings(std::span<const Drawing> drawings, const GameSetup& game);

}  // namespace quorvix
