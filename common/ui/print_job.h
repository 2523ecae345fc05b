// A print job, as every printout of the suite runs: the printer prompt, the
// printing message, the job on the print device with the lines of the
// printout, the printer trap around it, and the note after it that tells the
// user where the printout went. This is the one place where a job is begun,
// written, ended and its failure caught; a printout gives its look and the
// lines it writes:
//
//   constexpr PrintLook kSpotTrend{
//       .job = "spot trend",
//       .prompt = {.hint = PromptHint{.colours = {15, 4}, .pause = 3500, .blanks = 20}},
//       .printing = {.row = 12, .column = 24, .text = " Printing Spot Trend Chart....... ",
//                    .colours = {20, 15}},
//       .not_ready = kNotReady};
//   run_print_job(console, printer, kSpotTrend, [&](Printer& p) { print_spot_trend(p, ...); });
//
// A program whose printer trap stays armed after the printout gives the trap
// that arms it (printer_trap.h):
//
//   run_print_job(console, printer, kListing, lines,
//                 {.arm = [&](const PrinterNotReadyStyle& s) { armed = trap_screen(s); }});
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "common/console/console.h"
#include "common/printer/printer.h"
#include "common/ui/printer_prompt.h"
#include "common/ui/printer_trap.h"
#include "common/ui/screen_text.h"

namespace quorvix {

// When the printing message is written.
enum class PrintingShown {
  BeforeJob,         // once the printer prompt is done, before the job begins
  AtJobStart,        // as soon as the job has begun
  AfterOpeningLine,  // the job opens with an empty line; the message follows it
};

// How long the note after a job stays before the program goes on: long
// enough to read a file name.
inline constexpr long kPrintedNotePause = 6000;

// How a printout looks on the screen while it is asked for and printed.
struct PrintLook {
  std::string_view job;  // the print job's name ("spot trend"): its printout is named by it
  PrinterPrompt prompt{};
  ScreenText printing{};  // " Printing Spot Trend Chart....... "
  PrintingShown printing_shown = PrintingShown::AtJobStart;
  // The first row of the note after the job; the printing message's row, which
  // the note then takes over, unless the screen needs that row still.
  std::optional<int> note_row{};
  PrinterNotReadyStyle not_ready{};
};

// Asks the look's printer prompt; ESC returns false, nothing printed. Then the
// printing message, put on the terminal at once so that it is seen while the
// job is written, and `lines` writes the printout as one print job named by
// the look, ended when `lines` returns. Ended, the printout is delivered (its
// file written, and sent to the print command when one is set), and the
// note says where: in the printing message's colours, centred under its
// middle from the look's note row, for kPrintedNotePause steps, " Saved As
// printouts/...txt " and, with a print command, " Sent To: lp " on the row
// below it (each at most 78 characters: a long command is cut, "..." at its
// end). It stays until the program's next screen, as the printing message
// would.
//
// A failure of the job or of its delivery (see PrintTrap) keeps every line
// sent before it: the job's own trap (the default) shows the look's
// printer-not-ready screen with the reason and waits for its key, and returns
// true as after a printout; a program's trap is armed with that screen before
// the job begins, and the failure passes on to it. Returns true once past the
// prompt.
bool run_print_job(Console& console, PrintDevice& device, const PrintLook& look,
                   const std::function<void(Printer&)>& lines, const PrintTrap& trap = {});

}  // namespace quorvix
