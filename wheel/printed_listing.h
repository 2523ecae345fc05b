// The printed listing of a wheel bet: the printer prompt, the head with the
// system, the method and the selected numbers, every game of the wheel (one a
// line at column 29 for systems of fewer than 43 games, three a line
// otherwise) and the closing lines, inside the bet screen's printer trap.
#pragma once

#include <span>
#include <string_view>

#include "common/console/console.h"
#include "common/printer/printer.h"
#include "common/ui/printer_trap.h"
#include "wheel/wheel_file.h"

namespace quorvix {

struct ListingHead {
  std::string_view description;
  std::string_view label;
  int highest = 49;
};

enum class ListingEnd {
  Printed,
  Left,      // ESC at the printer prompt: nothing was printed
  NotReady,  // the printer failed; its screen was shown and a key pressed
};

// The bet screen's printer-not-ready screen.
const PrinterNotReadyStyle& bet_printer_not_ready();

// Asks for the printer, then prints the listing of the wheel's games for the
// selected numbers.
ListingEnd print_wheel_listing(Console& console, PrintDevice& device, const ListingHead& head,
                               const WheelTable& table, std::span<const int> selected);

}  // namespace quorvix
