// The printer trap: what catches the failure of a print job, and the
// printer-not-ready screen it shows. Every printout has its own screen: the
// colours, the bar and the wording differ from one to another.
//
//   constexpr PrinterNotReadyStyle kNotReady{
//       .bar = {.colours = {1, 4}, .blanks = {.top = 12, .bottom = 12, .column = 20, .width = 40}},
//       .message = {.row = 12, .column = 29, .text = " Printer Is Not Ready. ", .colours = {4, 7}},
//       .prompt = {.row = 14, .column = 26, .text = " Press Any Key To Continue....",
//                  .colours = {4, 7}},
//   };
//
// Under the screen's texts stands the reason the printout failed (the
// printouts folder that cannot be written, the print command's first line of
// error output, a file that cannot be read while printing), on rows 16 to 19
// unless the style says otherwise.
//
// A print job (print_job.h) is trapped in one of two ways: by its own trap
// (PrintTrap{}), which shows this screen with the reason, waits for a key and
// lets the program go on as after a printout; or by a trap of the program's
// that stays armed after the printout (PrintTrap{.arm = ...}): the job arms it
// with this screen before it begins and lets the failure pass on to it, and
// the program's trap shows the screen with the reason.
#pragma once

#include <functional>
#include <optional>

#include <string_view>

#include "common/console/console.h"
#include "common/ui/colours.h"
#include "common/ui/error_trap.h"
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
  // Where the reason is written: black on white, on a band one cell wider on
  // either side, in up to four lines of 66 characters from row 16, column 8.
  MessageArea reason{.row = 16,
                     .column = 8,
                     .width = 66,
                     .lines = 4,
                     .colours = kBlackOnWhite,
                     .margin = 1};
};

// In this order: the bar colours, a beep, the blank bar, the message, the
// prompt.
void paint_printer_not_ready(Console& console, const PrinterNotReadyStyle& style);

// The screen as an ErrorTrap shows it: painted, the reason written under it.
// A program whose printer trap stays armed after its printout arms its
// ErrorTrap with it.
ErrorScreen printer_not_ready_screen(const PrinterNotReadyStyle& style);

// The screen with `reason` under it, then a wait for any key.
void show_printer_not_ready(Console& console, const PrinterNotReadyStyle& style,
                            std::string_view reason);

// Who traps the failure of a print job: any error from the start of the job
// to its end (the printer not ready above all, but also a file that cannot
// be read while printing; no error is told from another). ConsoleStop is no
// failure and passes either way.
struct PrintTrap {
  // Empty: the job's own trap. It shows the printer-not-ready screen and waits
  // for a key; the program goes on as after a printout.
  // Given: the program's own trap, which stays armed after the printout. The
  // job calls it with its printer-not-ready screen once the user has passed
  // the printer prompt, before the job begins, and lets the failure pass on.
  std::function<void(const PrinterNotReadyStyle&)> arm{};
};

}  // namespace quorvix
