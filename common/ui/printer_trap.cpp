/*
 * Paints the printer-not-ready screen, and wraps the same painting as an ErrorScreen.
 */
#include "common/ui/printer_trap.h"

namespace quorvix {

void paint_printer_not_ready(Console& console, const PrinterNotReadyStyle& style) {
  console.color(style.bar.colours.fg, style.bar.colours.bg, style.bar.border);
  console.beep();
  show_blanks(console, style.bar.blanks);
  show_text(console, style.message);
  show_text(console, style.prompt);
}

ErrorScreen printer_not_ready_screen(const PrinterNotReadyStyle& style) {
  // The lambda copies the style, so the caller's may go out of scope; its string_view texts still
  // point at characters that must outlive the screen.
  return {.paint = [style](Console& console) { paint_printer_not_ready(console, style); },
          .message = style.reason};
}

void show_printer_not_ready(Console& console, const PrinterNotReadyStyle& style,
                            std::string_view reason) {
  show_error_screen(console, printer_not_ready_screen(style), reason);
}

}  // namespace quorvix
