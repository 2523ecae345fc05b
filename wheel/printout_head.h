// How ZYNWHEEL's printouts open: the product title and the two notice lines
// of the suite, as every printout of the suite has them. (Its screens carry
// the suite's notice over the top edge of their title boxes.)
#pragma once

#include "common/printer/chart_heading.h"
#include "common/printer/closing.h"
#include "common/printer/printer.h"
#include "common/text/brand.h"

namespace quorvix::wheel_text {

// How each printout of ZYNWHEEL opens: the product title, an empty line and
// the two notice lines, indented as the printed charts indent them.
inline void print_printout_head(Printer& printer) {
  print_product_title(printer);
  printer.end_line();
  printer.tab(kFirstNoticeIndent + 1).text(kPrintoutNoticeFirst).end_line();
  printer.tab(kSecondNoticeIndent + 1).text(kPrintoutNoticeSecond).end_line();
}

}  // namespace quorvix::wheel_text
