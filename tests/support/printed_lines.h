// The lines a printout sends, for tests of the printouts through the printer
// layer:
//   const Lines lines = printed_lines([&](Printer& p) { print_spot_trend_chart(p, game, drawings); });
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/files/drawings.h"
#include "common/printer/printer.h"
#include "common/printer/recording_print_device.h"
#include "tests/support/checks.h"

namespace quorvix::testing {

// Runs `print` as one job on a recording printer and returns the lines sent
// (a form feed as "\f").
template <typename Print>
Lines printed_lines(Print print) {
  RecordingPrintDevice device;
  {
    Printer printer(device, "chart");
    print(printer);
  }
  return device.all_lines();
}

// A drawing made in one expression: drawing("010589", {5, 12, 23, 34, 40, 41}, 7).
inline Drawing drawing(std::string date, std::array<int, 6> main, int bonus1 = 0, int bonus2 = 0) {
  return Drawing{std::move(date), main, bonus1, bonus2};
}

}  // namespace quorvix::testing
