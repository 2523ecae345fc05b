#include "common/game/bands.h"

#include <array>

namespace quorvix {
namespace {

// A row of a band table: up to `most` drawings, these factors.
struct BandStep {
  int most;
  float lower;
  float upper;
};

// Above the last row's count the last row applies.
constexpr std::array<BandStep, 5> kFactorSteps{{
    {50, 0.8f, 1.2f},
    {100, 0.85f, 1.15f},
    {250, 0.9f, 1.1f},
    {500, 0.95f, 1.05f},
    {1000, 0.975f, 1.025f},
}};

Band factor_band(float average_hits, int drawings) {
  const BandStep* step = &kFactorSteps.back();
  for (const BandStep& candidate : kFactorSteps) {
    if (drawings <= candidate.most) {
      step = &candidate;
      break;
    }
  }
  return {average_hits * step->lower, average_hits * step->upper};
}

constexpr int kFewestForFactors = 26;  // the spot trend chart's ±1 band ends at 25

}  // namespace

Band spot_trend_band(float average_hits, int analysed) {
  if (analysed < kFewestForFactors) return {average_hits - 1.0f, average_hits + 1.0f};
  return factor_band(average_hits, analysed);
}

Band statistics_band(float average_hits, int recorded) {
  return factor_band(average_hits, recorded);
}

NumberStatus classify(float hits, const Band& band) {
  if (hits < band.lower) return NumberStatus::Due;
  if (hits > band.upper) return NumberStatus::Hot;
  return NumberStatus::Average;
}

}  // namespace quorvix
