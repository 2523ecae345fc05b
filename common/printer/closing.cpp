/*
 * Prints the product title line and the block that ends a printout.
 */
#include "common/printer/closing.h"

#include "common/text/brand.h"

namespace quorvix {

namespace {

void empty_lines(Printer& printer, int count) {
  for (int i = 0; i < count; ++i) printer.end_line();
}

}  // namespace

void print_product_title(Printer& printer, int column) {
  printer.tab(column).text(kProductTitleMark).end_line();
}

void print_closing_block(Printer& printer, const ClosingBlock& block) {
  // Past column 1 a line is still open; unless it is ended here, the first empty line below would
  // merely finish it.
  if (printer.column() > 1) printer.end_line();
  if (!block.text.empty()) {
    empty_lines(printer, block.empty_lines_before_text);
    printer.line(block.text);
  }
  if (block.title) {
    empty_lines(printer, block.empty_lines_before_title);
    print_product_title(printer, block.title_column);
  }
  printer.form_feed();
}

}  // namespace quorvix
