/*
 * Prints the head that goes above a table of numbers and formats the numbers for its rows.
 */
#include "analysis/row_chart.h"

#include <string>

#include "common/printer/chart_heading.h"
#include "common/text/numtext.h"

namespace quorvix {

void print_row_chart_head(Printer& printer, const RowChartHead& head) {
  print_chart_heading(printer,
                      {.title = head.title, .title_indent = 22, .bonus_code = head.bonus_code});
  printer.wide_line(head.rule);
  printer.end_line();
  printer.wide_line(head.columns);
  printer.end_line();
}

// Pads to two characters so rows line up: 7 becomes " 7".
std::string two_places(int value) { return picture_text("##", static_cast<float>(value)); }

}  // namespace quorvix
