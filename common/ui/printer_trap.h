// The printer trap: a printout run so that any error while it prints ends it
// on the printing program's printer-not-ready screen. Every program gives its
// own screen: the colours, the bar and the wording differ from one to another.
//
//   constexpr PrinterNotReadyStyle kNotReady{
//       .bar = {.colours = {1, 4}, .blanks = {.top = 12, .bottom = 12, .column = 20, .width = 40}},
//       .message = {.row = 12, .column = 29, .text = " Printer Is Not Ready. ", .colours = {4, 7}},
//       .prompt = {.row = 14, .column = 26, .text = " Press Any Key To Continue....",
//                  .colours = {4, 7}},
//   };
//   if (print_with_trap(console, printer, "spot trend", kNotReady,
//                       [&](Printer& p) { print_spot_trend(p, ...); }) == PrintResult::NotReady) ...
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "common/console/console.h"
#include "common/printer/printer.h"
#include "common/ui/screen_text.h"

namespace quorvix {

struct PrinterNotReadyStyle {
  // The blank bar over the printing message, in its colours (and border).
  struct Bar {
    Colours colours{};
    std::optional<int> border{};
    BlankBlock blanks{};
  };
  Bar bar{};
  ScreenText message{};  // " Printer Is Not Ready. "
  ScreenText prompt{};   // " Press Any Key To Continue...."
};

// In this order: the bar colours, a beep, the blank bar, the message, the
// prompt. A program whose printer trap stays armed after its printout paints
// it as the screen of its ErrorTrap.
void paint_printer_not_ready(Console& console, const PrinterNotReadyStyle& style);

// paint_printer_not_ready(), then a wait for any key, which is returned.
Key show_printer_not_ready(Console& console, const PrinterNotReadyStyle& style);

enum class PrintResult { Printed, NotReady };

// Runs `printout` as one print job named `chart` on `device`, inside the
// printer trap: any error from the start of the job to its end (the printer
// not ready above all, but also a file that cannot be read while printing;
// no error is told from another) abandons the printout, keeps what was sent,
// shows the printer-not-ready screen and returns NotReady once a key is
// pressed; the caller goes on as after a printout. ConsoleStop is not an
// error and passes.
PrintResult print_with_trap(Console& console, PrintDevice& device, std::string_view chart,
                            const PrinterNotReadyStyle& style,
                            const std::function<void(Printer&)>& printout);

}  // namespace quorvix
