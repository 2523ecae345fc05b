// The frame of the chart programs ZYNSTAT1, ZYNNEW3 and ZYNSTAT2: the setup
// file each reads (drive.zyn's letter picks the drive's own for ZYNSTAT1 and
// ZYNSTAT2; setup.zyn for ZYNNEW3), the database on the setup file's drive,
// exactly the recorded drawings read, and every file a chart cannot use
// reported on its own screen with a key back to the analysis menu, with
// nothing written but the sort flag.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "charts/frame/chart_run.h"
#include "common/console/glyphs.h"
#include "common/ui/colours.h"
#include "tests/scenario/chart_file_failures.h"
#include "tests/scenario/charts_fixture.h"

namespace quorvix {
namespace {

using testing::RunEnd;
using testing::Scenario;
using testing::crlf_lines;
using namespace testing::charts;

// A chart program and what its error screen looks like.
struct ChartProgram {
  const char* name;
  ProgramName program;
  std::string_view setup_file;  // the setup file it reads for drive A
  std::string_view title;       // its title at row 3
  int title_column;
  Colours screen;
  int border;
  // Keys that reach its reading of the database from its start (ZYNSTAT2:
  // its first menu item).
  std::string_view to_database;
  // The title frame of its own screen, which its error screen shows too: the
  // title's colours, and "Quorvix (tm)" on row 23.
  Colours title_colours;
  int product_title_column;
  Colours product_title_colours;
};

const ChartProgram kStatistics{"Statistics",
                               ProgramName::Zynstat1,
                               "setupa.zyn",
                               "LOTTERY NUMBERS - STATISTICS CHART",
                               23,
                               kYellowOnBlack,
                               colour::kBlack,
                               "",
                               kLightGreenOnBlack,
                               18,
                               kLightGreenOnBlack};
const ChartProgram kTrend{"Trend",
                          ProgramName::Zynnew3,
                          "setup.zyn",
                          "LOTTERY TRACKER - SCREEN CHART",
                          25,
                          kYellowOnBlue,
                          colour::kBlue,
                          "",
                          kLightCyanOnBlue,
                          19,
                          kLightCyanOnBlue};
const ChartProgram kListing{"Listing",
                            ProgramName::Zynstat2,
                            "setupa.zyn",
                            "LIST THE DATA BASE NUMBERS",
                            27,
                            kBlackOnWhite,
                            colour::kWhite,
                            "<Enter>",
                            kBlueOnWhite,
                            18,
                            kBlackOnWhite};

// The files the charts refuse: drive.zyn, which only these three read, and
// those every chart refuses.
std::vector<ChartFileFailure> failures() {
  std::vector<ChartFileFailure> failures{
      {"MissingDriveFile", [](Scenario& s, std::string_view) { s.without_file("drive.zyn"); },
       "drive.zyn"},
      {"EmptyDriveFile", [](Scenario& s, std::string_view) { s.with_file("drive.zyn", ""); },
       "drive.zyn: holds nothing"}};
  failures.insert(failures.end(), kChartFileFailures.begin(), kChartFileFailures.end());
  return failures;
}

class ChartFailure : public ::testing::TestWithParam<std::tuple<ChartProgram, ChartFileFailure>> {};

TEST_P(ChartFailure, IsShownOnTheChartsScreenAndAKeyHandsBack) {
  const auto& [chart, failure] = GetParam();
  Scenario s;
  set_up_charts(s, game("1"), spread_drawings(12, 49, "1"));
  failure.break_it(s, chart.setup_file);
  const std::string database = s.file("a/numbers.zyn");
  const std::string setup = s.file("setup.zyn");
  const std::string drive_setup = s.file("setupa.zyn");
  const std::string to_failure(failure.in_database ? chart.to_database : "");
  s.keys(to_failure);
  ASSERT_EQ(s.run(chart.program), RunEnd::ScriptUsedUp) << "the error screen waits for a key";
  EXPECT_TRUE(s.shows(9, 8, kChartErrorHeading, chart.screen));
  EXPECT_TRUE(shows_chart_error(s, reported_text(failure, chart.setup_file)));
  EXPECT_TRUE(s.shows(17, 8, kChartErrorKeyLine, chart.screen));
  EXPECT_TRUE(s.shows(3, chart.title_column, chart.title, chart.title_colours));
  EXPECT_TRUE(s.shows(23, chart.product_title_column, "Quorvix (tm)", chart.product_title_colours));
  EXPECT_EQ(s.screen().border(), chart.border);
  EXPECT_EQ(s.beeps(), 1);

  // Again from the start, and a key on the error screen.
  s.keys(to_failure + " ");
  ASSERT_EQ(s.run(chart.program), RunEnd::SuiteEnded);
  EXPECT_EQ(s.trail().back(), ProgramName::Zynnew2);
  EXPECT_EQ(s.file("sort.zyn"), "0\r\n");
  EXPECT_EQ(s.file("a/numbers.zyn"), database);
  EXPECT_EQ(s.file("setup.zyn"), setup);
  EXPECT_EQ(s.file("setupa.zyn"), drive_setup);
  EXPECT_FALSE(s.exists("a/numbers.zyn.tmp"));
  EXPECT_TRUE(s.printout_lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, ChartFailure,
                         ::testing::Combine(::testing::Values(kStatistics, kTrend, kListing),
                                            ::testing::ValuesIn(failures())),
                         [](const auto& test_info) {
                           return std::string(std::get<0>(test_info.param).name) +
                                  std::get<1>(test_info.param).name;
                         });

// The message of a file that cannot be used, shown before the printer prompt:
// a damaged database never reaches the printer.
TEST(ChartRun, ADamagedDatabaseIsReportedBeforeTheListingIsPrinted) {
  Scenario s;
  set_up_charts(s, game("1"), spread_drawings(12, 49, "1"));
  s.with_file("a/numbers.zyn", database_text(game("1"), spread_drawings(5, 49, "1")));
  s.keys("<Down><Enter>");
  ASSERT_EQ(s.run(ProgramName::Zynstat2), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(9, 8, kChartErrorHeading));
  EXPECT_FALSE(s.shows_in_row(11, "Make Sure PRINTER"));
  EXPECT_TRUE(s.printout_lines().empty());
}

TEST(ChartRun, ASortFlagThatCannotBeWrittenIsShownAndControlStillGoesBack) {
  Scenario s;
  set_up_charts(s, game("1"), spread_drawings(12, 49, "1"));
  std::filesystem::permissions(s.path("sort.zyn"), std::filesystem::perms::owner_read);
  s.keys(" ");
  ASSERT_EQ(s.run(ProgramName::Zynstat1), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(9, 8, kChartErrorHeading));
  EXPECT_TRUE(shows_chart_error(s, "sort.zyn"));
  s.keys("  ");
  ASSERT_EQ(s.run(ProgramName::Zynstat1), RunEnd::SuiteEnded);
  EXPECT_EQ(s.trail().back(), ProgramName::Zynnew2);
  EXPECT_EQ(s.file("sort.zyn"), "3\r\n");
}

// drive.zyn's letter picks the setup file of ZYNSTAT1 and ZYNSTAT2; the
// database lies on the drive the setup file names.
struct DriveCase {
  std::string_view drive_file;  // the letter in drive.zyn
  std::string_view setup_file;  // the setup file it picks
  std::string_view setup_drive;  // the drive that setup file names
};

class ChartDrive : public ::testing::TestWithParam<DriveCase> {};

TEST_P(ChartDrive, TheDriveFilesLetterPicksTheSetupFileWhoseDriveHoldsTheDatabase) {
  const DriveCase& c = GetParam();
  for (ProgramName program : {ProgramName::Zynstat1, ProgramName::Zynstat2}) {
    Scenario s;
    // Every setup file counts 12 drawings of a database of 12 on drive A,
    // except the one picked: 20 on its drive.
    set_up_charts(s, game("1"), spread_drawings(12, 49, "1"));
    s.with_file("drive.zyn", "\"" + std::string(c.drive_file) + "\"\r\n");
    GameSetup picked = game("1", 49, DriveLetter(c.setup_drive));
    picked.drawings = 20;
    s.with_file(c.setup_file, setup_line(picked));
    s.with_file(picked.drive.folder() + "/numbers.zyn",
                database_text(picked, spread_drawings(20, 49, "1")));
    s.keys(program == ProgramName::Zynstat2 ? "<Enter>" : "");
    ASSERT_EQ(s.run(program), RunEnd::ScriptUsedUp);
    if (program == ProgramName::Zynstat1) {
      EXPECT_TRUE(s.shows(5, 27, " 20 ")) << c.setup_file;
    } else {
      EXPECT_EQ(s.text_at(21, 8, 3), " 20") << c.setup_file;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Letters, ChartDrive,
                         ::testing::Values(DriveCase{"B", "setupb.zyn", "B"},
                                           DriveCase{"c", "setupc.zyn", "c"},
                                           DriveCase{"a", "setupa.zyn", "A"},
                                           DriveCase{"x", "setupa.zyn", "A"},
                                           DriveCase{"", "setupa.zyn", "A"},
                                           // The setup file's letter replaces drive.zyn's.
                                           DriveCase{"B", "setupb.zyn", "C"}));

TEST(ChartRun, TheTrendChartTakesItsDriveFromSetupZyn) {
  Scenario s;
  set_up_charts(s, game("0"), spread_drawings(12, 49));
  s.with_file("drive.zyn", "\"B\"\r\n");
  // Neither drive.zyn's setup file nor setupa.zyn is the one: 900 drawings.
  s.with_file("setupb.zyn", "\"B\",\"N\",\"0\",900,49\r\n");
  s.with_file("setupa.zyn", "\"A\",\"N\",\"0\",900,49\r\n");
  s.keys("n");
  ASSERT_EQ(s.run(ProgramName::Zynnew3), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(5, 27, " Press Any Key To Continue "));
  EXPECT_EQ(s.glyph(19, 11), static_cast<unsigned char>(glyph::kShadeDark))
      << "number 1's bar: 2 hits in 12 drawings";
}

TEST(ChartRun, ExactlyTheRecordedDrawingsAreRead) {
  // The database holds 15 drawings, the setup counts 12: the last three
  // (which alone hold 49 and 48 twice) are not read.
  std::vector<Drawing> drawings;
  for (int k = 0; k < 12; ++k) drawings.push_back(drawing(k, {1, 2, 3, 4, 5, 6}));
  for (int k = 12; k < 15; ++k) drawings.push_back(drawing(k, {49, 48, 47, 46, 45, 44}, 1, 0));
  Scenario s;
  set_up_charts(s, game("0"), drawings);
  GameSetup twelve = game("0");
  twelve.drawings = 12;
  for (std::string_view file : {"setup.zyn", "setupa.zyn"}) s.with_file(file, setup_line(twelve));
  ASSERT_EQ(s.run(ProgramName::Zynstat1), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(5, 27, " 12 "));
  EXPECT_EQ(s.text_at(14, 64, 3), "  0") << "49's hits";
  EXPECT_EQ(s.text_at(8, 5, 3), " 12") << "1's hits";

  s.keys("<Enter>");
  ASSERT_EQ(s.run(ProgramName::Zynstat2), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.text_at(13, 8, 3), " 12");
  EXPECT_TRUE(s.shows(22, 17, "< LIST COMPLETE - PRESS ANY KEY TO CONTINUE >"));
}

}  // namespace
}  // namespace quorvix
