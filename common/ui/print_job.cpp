#include "common/ui/print_job.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "common/ui/error_trap.h"

namespace quorvix {
namespace {

constexpr std::size_t kWidestNote = 78;

void show_printing(Console& console, const PrintLook& look) {
  show_text(console, look.printing);
  console.refresh();
}

// The line " LABEL TEXT " cut to the widest note, "..." at the cut.
std::string note_line(std::string_view label, std::string_view text) {
  std::string line = " " + std::string(label) + masked(text) + " ";
  if (line.size() > kWidestNote) line.replace(kWidestNote - 4, std::string::npos, "... ");
  return line;
}

// The column where `width` characters stand centred under the middle of the
// printing message, kept on the screen.
int centred_column(const ScreenText& printing, int width) {
  const int middle = printing.column + static_cast<int>(printing.text.size()) / 2;
  return std::clamp(middle - width / 2, 1, std::max(1, kColumns + 1 - width));
}

// The note's lines: the file, and the print command when there is one; none
// when the delivery names neither.
std::vector<std::string> printed_note(const PrintDelivery& delivery) {
  std::vector<std::string> lines;
  if (!delivery.file.empty()) lines.push_back(note_line("Saved As ", delivery.file));
  if (!delivery.command.empty()) lines.push_back(note_line("Sent To: ", delivery.command));
  return lines;
}

void show_printed_note(Console& console, const PrintLook& look, const PrintDelivery& delivery) {
  const std::vector<std::string> lines = printed_note(delivery);
  if (lines.empty()) return;
  const ScreenText& printing = look.printing;
  const int first_row = look.note_row.value_or(printing.row);
  console.color(printing.colours);
  if (first_row == printing.row) {
    console.blanks(printing.row, printing.column, static_cast<int>(printing.text.size()));
  }
  int row = first_row;
  for (const std::string& line : lines) {
    console.put(row++, centred_column(printing, static_cast<int>(line.size())), line);
  }
  console.pause(kPrintedNotePause);
}

}  // namespace

bool run_print_job(Console& console, PrintDevice& device, const PrintLook& look,
                   const std::function<void(Printer&)>& lines, const PrintTrap& trap) {
  if (!ask_printer_ready(console, look.prompt)) return false;
  if (look.printing_shown == PrintingShown::BeforeJob) show_printing(console, look);
  if (trap.arm) trap.arm(look.not_ready);
  PrintDelivery delivery;
  try {
    // The job ends (what it holds written) before any trap's screen is shown.
    Printer printer(device, look.job);
    if (look.printing_shown == PrintingShown::AfterOpeningLine) printer.end_line();
    if (look.printing_shown != PrintingShown::BeforeJob) show_printing(console, look);
    lines(printer);
    delivery = printer.end();
  } catch (const std::exception& error) {
    if (trap.arm) throw;
    show_printer_not_ready(console, look.not_ready, error.what());
    return true;
  }
  show_printed_note(console, look, delivery);
  return true;
}

}  // namespace quorvix
