/*
 * Prints the fixed text that stands before and after the rows of sets. The heading ends with the
 * same column header and separator that SetRows repeats after a page break, so the columns line up
 * on every page. The rows have to be printed between the two calls, because the explanation ends
 * with the closing block.
 */
#include "charts/repeating_sets/repeating_sets_chart.h"

#include <algorithm>
#include <string>

#include "charts/repeating_sets/set_cells.h"
#include "common/printer/chart_heading.h"
#include "common/printer/closing.h"
#include "common/text/numtext.h"

namespace quorvix {
namespace {

// The explanation box of this chart is 78 characters wide.
constexpr std::string_view kBoxEdge =
    "******************************************************************************";

}  // namespace

void print_repeating_sets_heading(Printer& printer, std::string_view chart_bonus_code,
                                  int drawings_analysed) {
  print_chart_heading(printer, {.title = "Lottery Data Base REPEATING SETS CHART",
                                .title_indent = 21,
                                .bonus_code = chart_bonus_code,
                                .bonus_gap = 6});
  // The drawings in full: beyond 999 the run of 18 "_" after them gives up
  // the places they add, so the line keeps its 76 columns.
  const std::string drawings = count_text(drawings_analysed, 3);
  // The subtraction is unsigned, so it relies on count_text padding the figure to at least three
  // characters. Three characters leave 18 underscores and four leave 17; the min stops the run at
  // none for a very wide figure.
  const std::size_t rule = 18 - std::min<std::size_t>(drawings.size() - 3, 18);
  printer.line("  ____________________ REPEATING SETS - LAST " + drawings + " DRAWINGS " +
               std::string(rule, '_'));
  printer.end_line();
  printer.line(kSetColumnHeader);
  printer.line(kSetSeparator);
}

void print_repeating_sets_explanation(Printer& printer, int highest) {
  printer.line(kBoxEdge);
  printer.line("*                          HOW TO READ THIS CHART                            *");
  printer.line(kBoxEdge);
  printer.line("* This chart displays two and three number REPEATING SETS  from the group of *");
  printer.line("* drawings in your data base. All pairs and triples which match at least two *");
  printer.line("* times are included in the chart. You can use this information when playing *");
  // The highest number in two places keeps this line as wide as the box edge, 78 columns.
  printer.line("* sets of numbers which appear frequently together.     PICK 6 from " +
               picture_text("##", static_cast<float>(highest)) + "       *");
  printer.line(kBoxEdge);
  print_closing_block(printer);
}

}  // namespace quorvix
