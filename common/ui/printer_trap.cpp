#include "common/ui/printer_trap.h"

namespace quorvix {

void paint_printer_not_ready(Console& console, const PrinterNotReadyStyle& style) {
  console.color(style.bar.colours.fg, style.bar.colours.bg, style.bar.border);
  console.beep();
  show_blanks(console, style.bar.blanks);
  show_text(console, style.message);
  show_text(console, style.prompt);
}

void show_printer_not_ready(Console& console, const PrinterNotReadyStyle& style) {
  paint_printer_not_ready(console, style);
  console.wait_key();
}

}  // namespace quorvix
