#include "common/ui/printer_trap.h"

#include <exception>

namespace quorvix {

void paint_printer_not_ready(Console& console, const PrinterNotReadyStyle& style) {
  console.color(style.bar.colours.fg, style.bar.colours.bg, style.bar.border);
  console.beep();
  show_blanks(console, style.bar.blanks);
  show_text(console, style.message);
  show_text(console, style.prompt);
}

Key show_printer_not_ready(Console& console, const PrinterNotReadyStyle& style) {
  paint_printer_not_ready(console, style);
  return console.wait_key();
}

PrintResult print_with_trap(Console& console, PrintDevice& device, std::string_view chart,
                            const PrinterNotReadyStyle& style,
                            const std::function<void(Printer&)>& printout) {
  try {
    // The job ends (what it holds written) before the screen is shown.
    Printer printer(device, chart);
    printout(printer);
    printer.end();
    return PrintResult::Printed;
  } catch (const std::exception&) {
    show_printer_not_ready(console, style);
    return PrintResult::NotReady;
  }
}

}  // namespace quorvix
