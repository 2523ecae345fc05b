// The files the two printing charts (ZYNNEW5 and ZYNSTAT3) cannot use: a
// missing or damaged setup.zyn, a game not set up, a missing or damaged
// database, a drive not ready, and a database holding fewer or more drawings
// than setup.zyn counts. Each is told on the chart screen before any question,
// with the file, the line and the reason; a key hands back to the analysis
// menu, nothing printed, nothing written. drive.zyn is none of theirs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/frame/chart_run.h"
#include "common/ui/colours.h"
#include "tests/scenario/chart_file_failures.h"
#include "tests/scenario/printed_charts_fixture.h"

namespace quorvix {
namespace {

using testing::crlf_lines;
using testing::RunEnd;
using testing::Scenario;
using namespace testing::charts;

struct PrintingChart {
  const char* name;
  ProgramName program;
  std::string_view title;
  int title_column;
  std::string_view keys;  // that print the chart of a game with one bonus number
};

const PrintingChart kOccurrence{"Occurrence", ProgramName::Zynnew5, " NUMBER OCCURRENCE CHART ", 28,
                                "y "};
const PrintingChart kRepeatingSets{"RepeatingSets", ProgramName::Zynstat3,
                                   " REPEATING NUMBER SETS ", 29, "y<Enter>  <Idle>"};

// The files every chart refuses, and a database holding more drawings than
// setup.zyn counts: these two place the drawings by the count.
std::vector<ChartFileFailure> failures() {
  std::vector<ChartFileFailure> failures = kChartFileFailures;
  failures.push_back(
      {"LongDatabase",
       [](Scenario& s, std::string_view) {
         s.with_file("a/numbers.zyn", database_text(game("1"), spread_drawings(13, 49, "1")));
       },
       "holds more drawings than the 12 recorded in its game setup: the count is out of date"});
  return failures;
}

class PrintingChartFailure
    : public ::testing::TestWithParam<std::tuple<PrintingChart, ChartFileFailure>> {};

TEST_P(PrintingChartFailure, IsShownOnTheChartScreenBeforeAnyQuestion) {
  const auto& [chart, failure] = GetParam();
  Scenario s;
  set_up_charts(s, game("1"), spread_drawings(12, 49, "1"));
  failure.break_it(s, "setup.zyn");
  const std::string database = s.file("a/numbers.zyn");
  const std::string setup = s.file("setup.zyn");
  ASSERT_EQ(s.run(chart.program), RunEnd::ScriptUsedUp) << "the error screen waits for a key";
  EXPECT_TRUE(s.shows(9, 8, kChartErrorHeading, kYellowOnRed));
  EXPECT_TRUE(shows_chart_error(s, reported_text(failure, "setup.zyn")));
  EXPECT_TRUE(s.shows(17, 8, kChartErrorKeyLine, kYellowOnRed));
  EXPECT_TRUE(s.shows(3, chart.title_column, chart.title, kLightCyanOnRed));
  EXPECT_TRUE(s.shows(2, 23, " (c) 2026 Kestrava, Inc. ", kYellowOnRed));
  EXPECT_TRUE(s.shows(23, 18, "Quorvix (tm)", kYellowOnRed));
  EXPECT_FALSE(s.shows_in_row(12, "Include BONUS"));
  EXPECT_EQ(s.screen().border(), colour::kRed);
  EXPECT_EQ(s.beeps(), 1);

  s.keys(" ");
  ASSERT_EQ(s.run(chart.program), RunEnd::SuiteEnded);
  EXPECT_EQ(s.trail().back(), ProgramName::Zynnew2);
  EXPECT_EQ(s.file("sort.zyn"), "3\r\n");
  EXPECT_EQ(s.file("a/numbers.zyn"), database);
  EXPECT_EQ(s.file("setup.zyn"), setup);
  EXPECT_TRUE(s.printout_lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, PrintingChartFailure,
                         ::testing::Combine(::testing::Values(kOccurrence, kRepeatingSets),
                                            ::testing::ValuesIn(failures())),
                         [](const auto& test_info) {
                           return std::string(std::get<0>(test_info.param).name) +
                                  std::get<1>(test_info.param).name;
                         });

class PrintingChartFiles : public ::testing::TestWithParam<PrintingChart> {};

// setup.zyn alone names the drive: drive.zyn and the drives' own setup files
// are not read.
TEST_P(PrintingChartFiles, TheDatabaseIsOnTheDriveOfSetupZyn) {
  Scenario s;
  set_up_charts(s, game("1"), spread_drawings(12, 49, "1"));
  GameSetup on_c = game("1", 49, DriveLetter("c"));
  on_c.drawings = 20;
  s.with_file("setup.zyn", setup_line(on_c))
      .with_file("c/numbers.zyn", database_text(on_c, spread_drawings(20, 49, "1")))
      .without_file("drive.zyn")
      .without_file("setupa.zyn")
      .keys(GetParam().keys);
  ASSERT_EQ(s.run(GetParam().program), RunEnd::SuiteEnded);
  EXPECT_EQ(s.printer().jobs().size(), 1u);
  EXPECT_FALSE(s.exists("drive.zyn"));
}

INSTANTIATE_TEST_SUITE_P(Programs, PrintingChartFiles,
                         ::testing::Values(kOccurrence, kRepeatingSets),
                         [](const auto& test_info) { return std::string(test_info.param.name); });

}  // namespace
}  // namespace quorvix
