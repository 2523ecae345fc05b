// Files ZYNNEW2 cannot use. At its start (drive.zyn, setup.zyn, sort.zyn):
// its own screen with the reason and a key back to the main menu. While a
// chart is made (a missing, short or damaged database): the chart screen
// with the reason and a key back to the analysis menu, nothing printed.
#include "tests/scenario/analysis_fixture.h"

namespace quorvix {
namespace {

using namespace testing::analysis;
using testing::RunEnd;
using testing::Scenario;

// One way to spoil the files, and what the screen must then say. Both suites below take their
// cases in this form.
struct FailureCase {
  const char* name;
  // Runs after the fixture has written a sound set of files, so each case changes only what it is
  // about. A plain function pointer is enough because the lambdas capture nothing.
  void (*break_it)(Scenario&);
  std::string_view keys;      // from the start to the failure
  std::string_view reported;  // part of the message shown
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's bytes.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class AnalysisStartFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(AnalysisStartFailure, IsShownOnItsScreenAndAKeyLeadsToTheMainMenu) {
  Scenario s;
  set_up_analysis(s, kOneBonus, weekly_drawings(120));
  // The fixture writes 1 here. Starting from 0 lets the last check of this test prove that the way
  // back to the main menu wrote the 1.
  s.with_file("start.zyn", "0\r\n");
  GetParam().break_it(s);
  with_stand_ins(s);
  // No key has been scripted, so the run stops where the failure screen waits for one.
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(4, 26, " SEARCHING HIGH AND LOW..... ", kBlueOnWhite));
  EXPECT_TRUE(s.shows(9, 7, "SEARCHING HIGH and LOW Cannot Use Its Data Files:", kBlueOnCyan));
  EXPECT_TRUE(s.shows(18, 7, "Press Any Key To Return To The MAIN MENU....", kBlueOnCyan));
  EXPECT_TRUE(s.shows(11, 7, " ", kBlackOnWhite));
  EXPECT_TRUE(s.shows_in_rows(11, 14, GetParam().reported));
  EXPECT_EQ(s.beeps(), 1);

  s.keys("<Esc>");
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::SuiteEnded);
  EXPECT_EQ(s.trail().back(), ProgramName::Zynmenu);
  EXPECT_EQ(s.file("start.zyn"), "1\r\n");
}

// No keys are needed, as these files are read before the menu takes any. SortFlagNotAFile puts a
// file beneath sort.zyn, so the name exists but is a directory.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalysisStartFailure,
    ::testing::Values(
        FailureCase{"MissingSortFlag", [](Scenario& s) { s.without_file("sort.zyn"); }, "",
                    "sort.zyn"},
        FailureCase{"MissingDriveFile", [](Scenario& s) { s.without_file("drive.zyn"); }, "",
                    "drive.zyn"},
        FailureCase{"MissingSetup", [](Scenario& s) { s.without_file("setup.zyn"); }, "",
                    "setup.zyn"},
        FailureCase{"DamagedSetup",
                    [](Scenario& s) {
                      s.with_file("setup.zyn", R"("A","Y","1",120,71)"
                                               "\r\n");
                    },
                    "", "setup.zyn, line 1"},
        FailureCase{
            "SortFlagNotAFile",
            [](Scenario& s) { s.without_file("sort.zyn").with_file("sort.zyn/in-the-way", "x"); },
            "", "sort.zyn"}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

class AnalysisChartFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(AnalysisChartFailure, IsShownOnTheChartScreenAndAKeyLeadsToTheMenu) {
  Scenario s;
  set_up_analysis(s, kOneBonus, weekly_drawings(120));
  // The database is spoilt before the program starts, yet the menu still comes up: the failure
  // appears only once a chart is asked for.
  GetParam().break_it(s);
  s.keys(GetParam().keys);
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(testing::shows_title_frame(s.screen(), {.notice = " (c) 2026 Kestrava, Inc. ",
                                                      .notice_column = 23,
                                                      .colours = kYellowOnRed,
                                                      .product_column = 18}));
  EXPECT_TRUE(s.shows(9, 7, "This Chart Cannot Be Made From Its Data Files:", kBrightWhiteOnRed));
  EXPECT_TRUE(s.shows(16, 7, "Nothing has been printed.", kBrightWhiteOnRed));
  EXPECT_TRUE(s.shows(18, 7, "Press Any Key To Return To The MENU....", kBrightWhiteOnRed));
  EXPECT_TRUE(s.shows_in_rows(11, 14, GetParam().reported));
  EXPECT_TRUE(s.printer().jobs().empty());

  // The second run gets the whole path again, with one key more to leave the failure screen.
  s.keys(std::string(GetParam().keys) + "x");
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(4, 26, " SEARCHING HIGH AND LOW..... ", kBlueOnWhite));
  EXPECT_TRUE(s.shows(8, 29, " SCREEN TREND CHART ", kBlackOnWhite));
}

// A database of 100 drawings where setup.zyn records 120.
void short_database(Scenario& s) {
  // The header still says 120, and so does setup.zyn; only the drawing lines are fewer.
  s.with_file("a/numbers.zyn", database_text(kOneBonus, weekly_drawings(100)));
}

// A database of 130 drawings where setup.zyn records 120: its count is out of date.
void long_database(Scenario& s) {
  s.with_file("a/numbers.zyn", database_text(kOneBonus, weekly_drawings(130)));
}

// Drawing 5 of the file (line 6) with a main number the game does not have.
void damaged_database(Scenario& s) {
  std::vector<Drawing> drawings = weekly_drawings(120);
  drawings[4].main[2] = 50;
  s.with_file("a/numbers.zyn", database_text(kOneBonus, drawings));
}

// Each path ends with the answer to the range or bonus question, without the key the printer
// prompt would wait for, so the failure must show before that prompt. SpotTrendShortDatabase asks
// for 50 drawings, which the 100 present could supply, and is still refused because the count is
// held against the 120 recorded.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnalysisChartFailure,
    ::testing::Values(
        FailureCase{"SpotTrendMissingDatabase",
                    [](Scenario& s) { s.without_file("a/numbers.zyn"); }, "<Down><Enter><Enter>",
                    "numbers.zyn"},
        FailureCase{"SpotTrendShortDatabase", short_database, "<Down><Enter>50<Enter>",
                    "a/numbers.zyn holds 100 drawings, fewer than the 120"},
        FailureCase{"SpotTrendDamagedDatabase", damaged_database, "<Down><Enter><Enter>",
                    "a/numbers.zyn, line 6: the number 50 is outside 1 to 49"},
        // The spot trend chart reads the drive drive.zyn names.
        FailureCase{"SpotTrendDriveNotReady",
                    [](Scenario& s) { s.with_file("drive.zyn", "\"C\"\r\n").without_file("c"); },
                    "<Down><Enter><Enter>", "drive C is not ready"},
        FailureCase{"SkipHitDamagedDatabase", damaged_database, "<Down><Down><Down><Enter>y",
                    "line 6"},
        FailureCase{"SkipHitMissingDatabase", [](Scenario& s) { s.without_file("a/numbers.zyn"); },
                    "<Down><Down><Down><Enter>n", "numbers.zyn"},
        FailureCase{"HitSequenceShortDatabase", short_database, "<Down><Down><Down><Down><Enter>y",
                    "holds 100 drawings, fewer than the 120"},
        FailureCase{"HitSequenceCountOutOfDate", long_database, "<Down><Down><Down><Down><Enter>y",
                    "holds more drawings than the 120 recorded"}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

}  // namespace
}  // namespace quorvix
