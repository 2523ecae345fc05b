// The product title line of the printouts and the block most of them end with:
// an empty line or two, "                  Quorvix (tm)" and a form feed.
#pragma once

#include <string_view>

#include "common/printer/printer.h"

namespace quorvix {

// The product title stands at column 19 (18 blanks before it) unless a
// printout says otherwise.
inline constexpr int kTitleColumn = 19;

// "Quorvix (tm)" from column `column`, on a line of its own.
void print_product_title(Printer& printer, int column = kTitleColumn);

// How a printout ends, in this order: any unfinished line is sent; then
// `empty_lines_before_text` empty lines and the closing text ("Data Base List
// Complete...."), when there is one; `empty_lines_before_title` empty lines
// and the product title, unless `title` is false; a form feed.
//
//   print_closing_block(printer, {.empty_lines_before_title = 1});
//   print_closing_block(printer, {.empty_lines_before_text = 2,
//                                 .text = "End of ROLL YOUR OWN Ticket Selections...........",
//                                 .title = false});
struct ClosingBlock {
  int empty_lines_before_text = 0;
  std::string_view text{};
  int empty_lines_before_title = 0;
  bool title = true;
  int title_column = kTitleColumn;
};

void print_closing_block(Printer& printer, const ClosingBlock& block = {});

}  // namespace quorvix
