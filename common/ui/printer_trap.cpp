#include "common/ui/printer_trap.h"

namespace quorvix {

Key show_printer_not_ready(Console& console, const PrinterNotReadyStyle& style) {
  console.color(style.bar_colours.fg, style.bar_colours.bg, style.bar_border);
  console.beep();
  for (int row = style.bar_first_row; row <= style.bar_last_row; ++row) {
    console.blanks(row, style.bar_column, style.bar_width);
  }
  console.color(style.message_colours.fg, style.message_colours.bg, style.message_border);
  console.put(style.message_row, style.message_column, style.message);
  console.color(style.prompt_colours);
  console.put(style.prompt_row, style.prompt_column, style.prompt);
  return console.wait_key();
}

}  // namespace quorvix
