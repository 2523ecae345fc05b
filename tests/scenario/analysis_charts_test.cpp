// The three charts ZYNNEW2 prints, each from the analysis menu through its
// dialogue to the printout, on the whole Canadian 6/49 history (4,210
// drawings from 1982 to 2024, one bonus number): the printouts' first and
// last lines as a careful reader of them found them (the fixed lines around
// them are the charts' own tests').
#include "tests/scenario/analysis_fixture.h"
#include "tests/support/csv_fixture.h"

namespace quorvix {
namespace {

using namespace testing::analysis;
using testing::Lines;
using testing::RunEnd;
using testing::Scenario;

constexpr std::string_view kCanada = R"("A","Y","1",4210,49)";

// The printout of the chart reached with `keys` from the menu.
Lines printout(std::string_view keys) {
  Scenario s;
  set_up_analysis(s, kCanada, testing::fixture_drawings("ca_lotto649.csv"));
  s.keys(keys);
  EXPECT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(8, 29, " SCREEN TREND CHART ", {0, 7}));  // the menu is back
  return s.printout_lines();
}

// `count` lines from line `from` (from 0; negative: from the end).
Lines lines_of(const Lines& lines, int from, int count) {
  const auto start = from < 0 ? lines.end() + from : lines.begin() + from;
  return {start, start + count};
}

TEST(AnalysisCharts, TheRangeQuestionShowsARecordCountAboveItsPicture) {
  Scenario s;
  set_up_analysis(s, kCanada, testing::fixture_drawings("ca_lotto649.csv"));
  s.keys(choose_item(2));
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(
      12, 8, " Select 10 To %4210 Drawings For Analysis or <ENTER> for All:      ", {1, 7}));
}

// The latest 100 drawings, from 06/14/23 to 05/25/24.
TEST(AnalysisCharts, SpotTrendOfTheLatestHundredDrawings) {
  const Lines lines = printout(choose_item(2) + "100<Enter> ");
  EXPECT_EQ(lines.size(), 126u);
  EXPECT_TRUE(testing::same_lines(
      {
          "06/14/23             X     X  BX XX                     X",
          "06/17/23                BX              X          X XX  X",
      },
      lines_of(lines, 10, 2)));
  EXPECT_TRUE(testing::same_lines(
      {
          "05/25/24               X    B X         X     X X  X",
          "                   1         2         3         4",
          "          1234567890123456789012345678901234567890123456789",
          "HIT SCORE:--AA--+A-+-A-AA-++-AA+A-+-A-A+AA-A+AA-AA-AAAAAAA-",
          "",
          "PICK 6 FROM 49  COUNT= 100      AVG. HIT RATE:  14.29",
      },
      lines_of(lines, -10, 6)));
}

TEST(AnalysisCharts, SpotTrendOfTheLatestTenDrawings) {
  const Lines lines = printout(choose_item(2) + "10<Enter> ");
  EXPECT_EQ(lines[10].substr(0, 8), "04/24/24");
  EXPECT_EQ(lines[19].substr(0, 8), "05/25/24");
  EXPECT_EQ(lines[20], "                   1         2         3         4");
}

// Over every drawing, bonus numbers included. Counts above 99 and the
// recorded drawings above 999 are printed in full after a "%": the two box
// lines that carry them run on to the next printer line.
TEST(AnalysisCharts, SkipAndHitWithTheBonusNumbers) {
  const Lines lines = printout(choose_item(4) + "y ");
  EXPECT_EQ(lines.size(), 75u);
  EXPECT_EQ(lines[5],
            "                      Lottery Data Base SKIP and HIT CHART       (WITH BONUS)");
  EXPECT_TRUE(testing::same_lines(
      {
          " 1) 81 68 57 51 41 32 31 23 19 24 15 11 14  9 15  5 10  7  3  5  6  6  2  4 19",
          " 2) 77 66 56 55 50 30 39 19 25 21 31 12 14  7 10  8  5  2  4  5  4  5  5  3 19",
          " 3) %103 75 60 56 51 39 35 37 21 17 23 10 14 16  9  7  3  6  5  3  4  4  4  2 14",
      },
      lines_of(lines, 11, 3)));
  EXPECT_TRUE(testing::same_lines(
      {
          "49) %102 60 62 57 44 54 30 27 25 18 17 25 13  7  9  7  7  7  6  3  4  3  4  0 14",
          "*******************************************************************************",
          "*                           HOW TO READ THIS CHART                            *",
          "*******************************************************************************",
          "* Columns 2 thru 24 show the skip performance  for each number  drawn in your *",
          "* PICK 6 FROM 49 lottery game.  The last number (49),  for instance,  has hit *",
          "* in the next consecutive drawing %102 time(s) without skipping (column 2) from ",
          "*",
          "* the analysis of the last %4210 drawings in your data base.  The number 49 has ",
          "*",
          "* skipped 1 drawing (column 3) after hitting  and then reappeared 60 time(s), *",
          "* and hit after skipping two drawings 62 times, (column 4) etc. The number 49 *",
          "* has a propensity to appear after skipping  0 times.                         *",
      },
      lines_of(lines, -16, 13)));
}

// The 25 latest drawings, bonus numbers left out.
TEST(AnalysisCharts, HitSequenceWithoutTheBonusNumbers) {
  const Lines lines = printout(choose_item(5) + "n ");
  EXPECT_EQ(lines.size(), 71u);
  EXPECT_EQ(lines[5],
            "                      Lottery Data Base HIT SEQUENCE CHART       (NO BONUS)");
  EXPECT_TRUE(testing::same_lines(
      {
          " 1) 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30",
          " 2) 02 03 04 05 06 07 ## 01 02 ## 01 02 03 04 05 06 07 08 ## 01 ## 01 02 03 04",
      },
      lines_of(lines, 11, 2)));
  EXPECT_EQ(lines[lines.size() - 12],
            "49) 01 ## 01 02 03 04 ## 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18");
  EXPECT_EQ(lines[lines.size() - 4],
            "* (columns), represent the missed drawing(s) since the last hit.              *");
}

}  // namespace
}  // namespace quorvix
