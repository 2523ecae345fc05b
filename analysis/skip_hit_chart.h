// The skip and hit chart: for every number, how often it came up again after
// skipping 0, 1, ... 23 drawings and after skipping 24 or more, over every
// drawing of the database, one printer row per number; then a box that reads
// the row of the highest number aloud.
//
// The counts stand in "##" columns under the labels "00" to "24+". A column
// holding a count of 100 or more widens to that count's digits, for every row
// and for its label (right-aligned over the column) alike, and the rule over
// the table widens with it; the counts are never marked with "%". A long
// history thus prints rows past 80 characters (each sent whole, never split
// inside a figure). The box's figures are shown in full too.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "common/files/drawings.h"
#include "common/printer/printer.h"

namespace quorvix {

// Reappearances by the gap between two hits: index 0 counts the gaps of 1
// (the number hit again in the next drawing, "00"), index 23 the gaps of 24
// ("23"), index 24 the gaps of 25 or more ("24+").
inline constexpr int kSkipColumns = 25;
using SkipCounts = std::array<int, kSkipColumns>;

// The skip counts of the numbers 1 to `highest` (index 0 unused) over the
// drawings in file order. A number's hits are the drawings holding it as a
// main number, and again for each bonus position of the chart bonus code that
// holds it; two hits in one drawing (a gap of 0) count nowhere. No list of
// hits is held, so a number may be drawn any number of times.
std::vector<SkipCounts> count_skips(std::span<const Drawing> drawings, int highest,
                                    std::string_view chart_bonus_code);

// The skip after which a number most often came up again: the first largest
// of the counts of gaps 1 to 24, less one; 0 when all of them are 0. The
// gaps of 25 or more take no part.
int most_frequent_skip(const SkipCounts& counts);

struct SkipHitChart {
  int highest = 0;                    // N
  int recorded = 0;                   // D, the recorded drawings, as the box names them
  std::string_view bonus_code;        // the chart bonus code: "0", "1", "2", or "3" (left out)
  std::span<const Drawing> drawings;  // every drawing of the database, in file order
};

void print_skip_hit_chart(Printer& printer, const SkipHitChart& chart);

}  // namespace quorvix
