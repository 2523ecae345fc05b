// The pieces of the screen trend chart, each in the current colours: the
// axes, the axis title, the numbers along the bottom, the bars, the scale
// labels and the average line. Number x stands in column x + 10.
#pragma once

#include "charts/screen_trend/trend_scale.h"
#include "common/console/console.h"
#include "common/game/hits.h"

namespace quorvix {

// The vertical axis (column 10, rows 5 to 19), its corner (row 20) and the
// horizontal axis (row 20, columns 11 to N + 10).
void draw_axes(Console& console, int highest);
// "NUMBER OF HITS " down column 5, rows 5 to 19.
void draw_axis_title(Console& console);
// The tens digits on row 22 (1 at column 20, ... 7 at column 80, as far as
// N + 10), then the units digit of every number on row 21.
void draw_number_digits(Console& console, int highest);
// The bar of every number 1 to N: odd numbers in the dark shade, even ones in
// the light shade.
void draw_bars(Console& console, const HitCounts& hits, const TrendScale& scale, int highest);
// The fifteen labels, top row first, their digits ending in column 9 (one and
// two digits) or in column 10 (three digits and more, over the axis).
void draw_scale_labels(Console& console, const TrendScale& scale);
// The horizontal line at the average's row over columns 11 to N + 10, and on
// it from column 27 " AVERAGE HIT RATE: " with the average as "##.##" and a
// blank; an average of 100 or more is shown in full ("601.71", at most
// "27586.21" for 99,999 drawings), the blank after it.
void draw_average_line(Console& console, float average_hits, const TrendScale& scale,
                       int highest);

}  // namespace quorvix
