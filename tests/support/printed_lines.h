// The lines a printout sends, for tests of the printouts through the printer
// layer:
//   const Lines lines = printed_lines([&](Printer& p) { print_spot_trend_chart(p, game, drawings);
//   });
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

// The seven lines of a chart's heading (common/printer/chart_heading.h): the
// product title, the notices, `title_line` and `underline`, then `rest`.
inline Lines chart_heading_lines(std::string title_line, std::string underline,
                                 const Lines& rest = {}) {
  Lines lines = {"                  Quorvix (tm)",
                 "",
                 "                     Copyright (c) 2026 Kestrava, Inc.",
                 "                        All Rights Reserved",
                 "",
                 std::move(title_line),
                 std::move(underline)};
  lines.insert(lines.end(), rest.begin(), rest.end());
  return lines;
}

// A drawing made in one expression: drawing("010589", {5, 12, 23, 34, 40, 41}, 7).
inline Drawing drawing(std::string date, std::array<int, 6> main, int bonus1 = 0, int bonus2 = 0) {
  return Drawing{std::move(date), main, bonus1, bonus2};
}

}  // namespace quorvix::testing
