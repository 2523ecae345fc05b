// The printer-not-ready screen each printing program shows when its printer
// trap catches an error. The programs differ in colours, bar and wording; the
// defaults are those of the analysis menu.
#pragma once

#include <optional>
#include <string>

#include "common/console/console.h"

namespace quorvix {

struct PrinterNotReadyStyle {
  Colours bar_colours{1, 4};
  std::optional<int> bar_border;
  int bar_first_row = 12;
  int bar_last_row = 12;
  int bar_column = 20;
  int bar_width = 40;

  Colours message_colours{4, 7};
  std::optional<int> message_border;
  std::string message = " Printer Is Not Ready. ";
  int message_row = 12;
  int message_column = 29;

  Colours prompt_colours{4, 7};
  std::string prompt = " Press Any Key To Continue....";
  int prompt_row = 14;
  int prompt_column = 26;
};

// In this order: the bar colours, a beep, the blank bar over the printing
// message, the message, the prompt, then a wait for any key, which is returned.
Key show_printer_not_ready(Console& console, const PrinterNotReadyStyle& style = {});

}  // namespace quorvix
