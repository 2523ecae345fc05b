// The printout of the repeating sets chart around its rows of cells: the
// heading (title block, the chart's title by its bonus choice, the drawings
// analysed, the column header) and the explanation box with the closing title.
#pragma once

#include <string_view>

#include "common/printer/printer.h"

namespace quorvix {

// Down to the first separator line, under which the rows begin.
void print_repeating_sets_heading(Printer& printer, std::string_view chart_bonus_code,
                                  int drawings_analysed);

// After the last row: the explanation box, the product title and the form feed.
void print_repeating_sets_explanation(Printer& printer, int highest);

}  // namespace quorvix
