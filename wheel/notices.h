// ZYNWHEEL's own texts where its screens and printouts leave them to the
// program: the notice over the top edge of each screen's title box; and the
// two notice lines at the head of its printouts, the suite's pair as every
// printout of the suite has it.
#pragma once

#include <string_view>

#include "common/printer/chart_heading.h"
#include "common/printer/closing.h"
#include "common/printer/printer.h"
#include "common/text/brand.h"

namespace quorvix::wheel_text {

// Over the top edge of the bet menu, system selection, bet screen, ROLL YOUR
// OWN and CHECK FOR WINNERS boxes.
inline constexpr std::string_view kScreenNotice = " Quorvix (tm) Lottery Wheeling ";

// How each printout of ZYNWHEEL opens: the product title, an empty line and
// the two notice lines, indented as the printed charts indent them.
inline void print_printout_head(Printer& printer) {
  print_product_title(printer);
  printer.end_line();
  printer.tab(kFirstNoticeIndent + 1).text(kPrintoutNoticeFirst).end_line();
  printer.tab(kSecondNoticeIndent + 1).text(kPrintoutNoticeSecond).end_line();
}

}  // namespace quorvix::wheel_text
