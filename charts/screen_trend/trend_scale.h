// The hit scale of the screen trend chart: fifteen rows, the top row standing
// for the scale top, a multiple of 15, and each row for a fifteenth of it (the
// step). The scale top is the first multiple of 15 that no hit count exceeds,
// so every bar stays on the chart however long the history.
#pragma once

#include "common/game/hits.h"

namespace quorvix {

inline constexpr int kScaleRows = 15;
// The chart's rows: the top row of the scale and the axis row below the lowest.
inline constexpr int kScaleTopRow = 5;
inline constexpr int kAxisRow = 20;

struct TrendScale {
  int top = kScaleRows;
  int step = 1;  // top / 15
  friend bool operator==(const TrendScale&, const TrendScale&) = default;
};

// 15, 30, 45, ...: the first that no hit count of the numbers 1 to 70 exceeds.
TrendScale trend_scale(const HitCounts& hits);

// The rows a bar fills, from row 19 up: a whole row for every full step.
int bar_height(int hits, const TrendScale& scale);

// Label `index` (1 at the top row to 15 at the lowest): the top, then each
// one a step less, down to the step itself.
int scale_label(int index, const TrendScale& scale);

// The row of the average line: 20 - average / step, rounded to the nearest
// row (halves away from zero).
int average_line_row(float average_hits, const TrendScale& scale);

}  // namespace quorvix
