// The panel the repeating sets chart shows while it searches: the numbers of
// the set it works on and the drawings each set is checked against, and the
// pair and the triple it found last.
#pragma once

#include "charts/repeating_sets/repeating_sets.h"
#include "common/console/console.h"

namespace quorvix {

// The blue-on-white panel on rows 10 to 15 with its column titles, and
// "LAST PAIR FOUND:" and "LAST TRIPLE FOUND:" on row 17.
void draw_progress_panel(Console& console);

// The search's progress on the panel: on row 14 x, y and z (N for a pair
// (x, N), whose third number is N + 1) and the drawings, as "###" from column
// 61 and in full beyond 999, never past the end of "DRAWING" (column 65); the
// last pair and triple found after their titles.
void show_progress(Console& console, const SearchProgress& progress, int highest);

}  // namespace quorvix
