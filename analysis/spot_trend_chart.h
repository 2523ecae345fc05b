// The spot trend chart: one printer line per analysed drawing, an "X" in the
// column of each number drawn (number x owns column x + 10) and a "B" in the
// column of a bonus number, the column header every 25 drawings (a form feed
// before every second one), then each number's status over the analysed
// drawings (+ hot, - due, A average), the average hits and the legend.
#pragma once

#include <span>

#include "common/files/config.h"
#include "common/files/drawings.h"
#include "common/printer/printer.h"

namespace quorvix {

// Prints the chart of `analysed`, the latest drawings of the database in
// file order, for `game` (its highest number and bonus code).
void print_spot_trend_chart(Printer& printer, const GameSetup& game,
                            std::span<const Drawing> analysed);

}  // namespace quorvix
