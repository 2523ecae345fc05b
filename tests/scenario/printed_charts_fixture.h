// What the scenario tests of the two chart programs that print (ZYNNEW5 and
// ZYNSTAT3) share: the analysis menu's chart screen under them (the menu
// itself, item 6 or 7 chosen), the title block of their printouts, and the
// screen of the keys they read.
#pragma once

#include <string>
#include <string_view>

#include "analysis/analysis_program.h"
#include "tests/scenario/analysis_fixture.h"
#include "tests/scenario/charts_fixture.h"

namespace quorvix::testing::printed_charts {

inline constexpr int kOccurrenceItem = 6;
inline constexpr int kRepeatingSetsItem = 7;

// The analysis menu itself in place of the stand-in of set_up_charts, with
// nothing pending for it to sort: the run goes through its menu and its chart
// screen, and a chart's hand-back shows the menu again.
inline void with_analysis_menu(Scenario& s) {
  s.with_program(ProgramName::Zynnew2, make_program<AnalysisProgram>);
  s.with_file("sort.zyn", "0\r\n");
}

// The keys that choose the menu item.
inline std::string from_menu_item(int item) { return analysis::choose_item(item); }

// The printouts' first five lines: the product title, the two notices.
inline const Lines kTitleBlock{"                  Quorvix (tm)", "",
                               "                     Copyright (c) 2026 Kestrava, Inc.",
                               "                        All Rights Reserved", ""};

// `count` lines from line `from` (negative: from the end).
inline Lines lines_of(const Lines& lines, long from, long count) {
  const auto start = from < 0 ? lines.end() + from : lines.begin() + from;
  return {start, start + count};
}

}  // namespace quorvix::testing::printed_charts
