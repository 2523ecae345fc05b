// The table of the statistics chart: fourteen numbers per column block on
// rows 8 to 21, four blocks on the first page (numbers 1 to 56) and one on the
// second (57 to 70), with the page-break prompt between them. Hit counts of
// 1,000 and more are shown in full (statistics_table.cpp tells where).
#pragma once

#include "charts/number_statistics/number_statistics.h"
#include "common/console/console.h"

namespace quorvix {

// The numbers of a column block, and the rows they stand on.
inline constexpr int kNumbersPerBlock = 14;
inline constexpr int kTableFirstRow = 8;
// The first number of the second page.
inline constexpr int kFirstNumberOfPageTwo = 57;

// Writes the block headers and every number's line, in number order; for a
// game of 57 numbers or more, the prompt for more numbers, a key, and the
// second page.
void show_statistics_table(Console& console, const NumberStatistics& statistics);

}  // namespace quorvix
