/*
 * Composes the opening of a printed chart and sends it to the Printer, with the title line built
 * as a plain string first.
 */
#include "common/printer/chart_heading.h"

#include "common/printer/closing.h"
#include "common/text/brand.h"

namespace quorvix {

std::string_view bonus_suffix(std::string_view chart_bonus_code) {
  if (chart_bonus_code == "0") return {};
  if (chart_bonus_code == "3") return "(NO BONUS)";
  // Any code other than "0" and "3" ends here, even an empty one.
  return "(WITH BONUS)";
}

std::string chart_title_line(const ChartHeading& heading) {
  // The indent must not be negative: the cast would turn -1 into a huge length.
  std::string line(static_cast<std::size_t>(heading.title_indent), ' ');
  line += heading.title;
  if (heading.bonus_code) {
    const std::string_view suffix = bonus_suffix(*heading.bonus_code);
    if (!suffix.empty()) {
      line.append(static_cast<std::size_t>(heading.bonus_gap), ' ');
      line += suffix;
    }
  }
  return line;
}

void print_chart_heading(Printer& printer, const ChartHeading& heading) {
  print_product_title(printer);
  printer.end_line();
  // Columns count from 1, so 21 blanks mean column 22.
  printer.tab(heading.first_notice_indent + 1).text(kPrintoutNoticeFirst).end_line();
  printer.tab(heading.second_notice_indent + 1).text(kPrintoutNoticeSecond).end_line();
  printer.end_line();
  printer.line(chart_title_line(heading));
  // Only the title is underlined, not the gap or suffix.
  printer.tab(heading.title_indent + 1).text(std::string(heading.title.size(), '=')).end_line();
}

void print_explanation_box_top(Printer& printer) {
  printer.line(kExplanationBoxEdge);
  printer.line("*                           HOW TO READ THIS CHART                            *");
  printer.line(kExplanationBoxEdge);
}

}  // namespace quorvix
