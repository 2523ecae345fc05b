// What the skip and hit and the hit sequence charts share: a row per number
// under the same kind of head (the chart heading, a rule naming what the
// columns count, the column labels), its number and counts in "##".
#pragma once

#include <string>
#include <string_view>

#include "common/printer/printer.h"

namespace quorvix {

struct RowChartHead {
  std::string_view title;       // "Lottery Data Base SKIP and HIT CHART"
  std::string_view bonus_code;  // the chart bonus code
  std::string_view rule;        // "    ____ NUMBER OF SKIPS ____"
  std::string_view columns;     // "D#  00 01 02 ..."
};

// The heading, the rule, an empty line, the column labels, an empty line. The
// rule and the labels are as wide as the chart's rows, past 80 characters too.
void print_row_chart_head(Printer& printer, const RowChartHead& head);

// The picture "##" of a number or a count ("%123" when it does not fit).
std::string two_places(int value);

}  // namespace quorvix
