#include "common/ui/print_job.h"

#include <exception>

namespace quorvix {

bool run_print_job(Console& console, PrintDevice& device, const PrintLook& look,
                   const std::function<void(Printer&)>& lines, const PrintTrap& trap) {
  if (!ask_printer_ready(console, look.prompt)) return false;
  if (look.printing_shown == PrintingShown::BeforeJob) show_text(console, look.printing);
  if (trap.arm) trap.arm(look.not_ready);
  try {
    // The job ends (what it holds written) before any trap's screen is shown.
    Printer printer(device, look.job);
    if (look.printing_shown == PrintingShown::AfterOpeningLine) printer.end_line();
    if (look.printing_shown != PrintingShown::BeforeJob) show_text(console, look.printing);
    lines(printer);
    printer.end();
  } catch (const std::exception&) {
    if (trap.arm) throw;
    show_printer_not_ready(console, look.not_ready);
  }
  return true;
}

}  // namespace quorvix
