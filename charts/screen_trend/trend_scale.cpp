#include "charts/screen_trend/trend_scale.h"

#include <cmath>

#include "common/files/config.h"

namespace quorvix {

TrendScale trend_scale(const HitCounts& hits) {
  int most = 0;
  for (int number = 1; number <= kMostGameNumbers; ++number) {
    if (hits.of(number) > most) most = hits.of(number);
  }
  int top = kScaleRows;
  while (most > top) top += kScaleRows;
  return {.top = top, .step = top / kScaleRows};
}

// A row r is filled when r >= 20 - hits / step: the whole steps in the count.
int bar_height(int hits, const TrendScale& scale) { return hits / scale.step; }

int scale_label(int index, const TrendScale& scale) {
  return scale.top - (index - 1) * scale.step;
}

int average_line_row(float average_hits, const TrendScale& scale) {
  const float row = static_cast<float>(kAxisRow) - average_hits / static_cast<float>(scale.step);
  return static_cast<int>(std::lround(row));
}

}  // namespace quorvix
