// The files every chart program (ZYNSTAT1, ZYNNEW3, ZYNSTAT2, ZYNNEW5,
// ZYNSTAT3) refuses on its own screen, broken one at a time in a suite set
// up with set_up_charts(s, game("1"), spread_drawings(12, 49, "1")): one
// table for the tests of the three screen charts (chart_run_test) and of the
// two printing charts (printed_charts_failure_test), each of which adds the
// files only its charts read.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "charts/frame/chart_run.h"
#include "tests/scenario/charts_fixture.h"

namespace quorvix::testing::charts {

struct ChartFileFailure {
  const char* name;
  // Breaks the suite; `setup_file` is the setup file the chart reads for drive A.
  void (*break_it)(Scenario& s, std::string_view setup_file);
  // Part of the message shown; "{setup}" stands for the setup file's name.
  std::string_view reported;
  // Found when the database is read, not as the chart starts.
  bool in_database = false;
};

inline const std::vector<ChartFileFailure> kChartFileFailures{
    {"MissingSetupFile", [](Scenario& s, std::string_view setup) { s.without_file(setup); },
     "{setup}"},
    {"DamagedSetupFile",
     [](Scenario& s, std::string_view setup) { s.with_file(setup, "\"A\",\"Y\",\"7\",12,49\r\n"); },
     "bonus code"},
    {"GameNotSetUp",
     [](Scenario& s, std::string_view setup) { s.with_file(setup, "\"A\",\"N\",\"0\",12,0\r\n"); },
     "the game is not set up"},
    {"MissingDatabase", [](Scenario& s, std::string_view) { s.without_file("a/numbers.zyn"); },
     "numbers.zyn", true},
    {"DriveNotReady",
     [](Scenario& s, std::string_view setup) {
       s.with_file(setup, "\"B\",\"Y\",\"1\",12,49\r\n").without_file("b");
     },
     "drive B is not ready", true},
    {"MalformedRecord",
     [](Scenario& s, std::string_view) {
       s.with_file("a/numbers.zyn",
                   crlf_lines({R"("A","Y","1",12,49)", R"("010190",1,2,3,4,5,6,7,0)",
                               R"("013290",1,2,3,4,5,6,7,0)"}));
     },
     "a/numbers.zyn, line 3", true},
    {"RecordCutShort",
     [](Scenario& s, std::string_view) {
       s.with_file("a/numbers.zyn", crlf_lines({R"("A","Y","1",12,49)", R"("010190",1,2,3)"}));
     },
     "a/numbers.zyn, line 2", true},
    {"NumberAboveTheGame",
     [](Scenario& s, std::string_view) {
       s.with_file("a/numbers.zyn",
                   crlf_lines({R"("A","Y","1",12,49)", R"("010190",1,2,3,4,5,50,7,0)"}));
     },
     "a/numbers.zyn, line 2", true},
    {"ShortDatabase",
     [](Scenario& s, std::string_view) {
       s.with_file("a/numbers.zyn", database_text(game("1"), spread_drawings(5, 49, "1")));
     },
     "holds 5 drawings, fewer than the 12 recorded", true},
};

// The part of the message `failure` shows, for a chart reading `setup_file`.
inline std::string reported_text(const ChartFileFailure& failure, std::string_view setup_file) {
  std::string text(failure.reported);
  if (const std::size_t at = text.find("{setup}"); at != std::string::npos) {
    text.replace(at, 7, setup_file);
  }
  return text;
}

// Whether the chart's error screen shows `text` among its message rows.
inline ::testing::AssertionResult shows_chart_error(const Scenario& s, std::string_view text) {
  return s.shows_in_rows(kChartErrorFirstRow, kChartErrorFirstRow + kChartErrorRows - 1, text);
}

}  // namespace quorvix::testing::charts
