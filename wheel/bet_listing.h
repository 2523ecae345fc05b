// The printed listing of a wheel bet: the printer prompt, the head with the
// system, the method and the selected numbers, every game of the wheel (one a
// line at column 29 for systems of fewer than 43 games, three a line
// otherwise) and the closing lines: one print job whose printer trap is the
// run's and stays armed for the rest of the run (print_in_run_trap).
#pragma once

#include <span>
#include <string_view>

#include "common/bets/wheel_file_reader.h"
#include "wheel/wheel_run.h"

namespace quorvix {

struct ListingHead {
  std::string_view description;
  std::string_view label;
  int highest = 49;
};

// Asks for the printer, then prints the listing of the wheel's games for the
// selected numbers. False on ESC at the printer prompt (nothing printed). An
// error while printing goes to the run's trap (print_in_run_trap).
[[nodiscard]] bool print_wheel_listing(WheelRun& run, const ListingHead& head,
                                       const WheelTable& table, std::span<const int> selected);

}  // namespace quorvix
