// The three charts ZYNNEW2 prints, each from the analysis menu through its
// dialogue to the printout, on the whole Canadian 6/49 history (4,210
// drawings from 1982 to 2024, one bonus number): each printout whole, as a
// careful reader checked it, in its golden file.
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
  EXPECT_TRUE(s.shows(8, 29, " SCREEN TREND CHART ", kBlackOnWhite));  // the menu is back
  return s.printout_lines();
}

// 4,210 in full: the question is one column longer, the answer one further right.
TEST(AnalysisCharts, TheRangeQuestionShowsARecordCountAboveItsPictureInFull) {
  Scenario s;
  set_up_analysis(s, kCanada, testing::fixture_drawings("ca_lotto649.csv"));
  s.keys(choose_item(2));
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(
      12, 8, " Select 10 To 4210 Drawings For Analysis or <ENTER> for All:      ", kBlueOnWhite));
  EXPECT_EQ(s.screen().cursor_column(), 69);
}

// The latest 100 drawings, from 06/14/23 to 05/25/24: two pages, each of two
// blocks of 25 drawings under their column header.
TEST(AnalysisCharts, SpotTrendOfTheLatestHundredDrawings) {
  const Lines lines = printout(choose_item(2) + "100<Enter> ");
  EXPECT_TRUE(
      testing::matches_golden_printout("printouts/spot_trend_canada_latest_100.txt", lines));
}

TEST(AnalysisCharts, SpotTrendOfTheLatestTenDrawings) {
  const Lines lines = printout(choose_item(2) + "10<Enter> ");
  EXPECT_EQ(lines[10].substr(0, 8), "04/24/24");
  EXPECT_EQ(lines[19].substr(0, 8), "05/25/24");
  EXPECT_EQ(lines[20], "                   1         2         3         4");
}

// Over every drawing, bonus numbers included. Counts above 99 (in the "00"
// column only) widen that column to three places, its label and the rule
// with it: the header is 80 characters, the rows 79. The box shows 102 and
// 4,210 in full and rearranges the lines after them within its frame.
TEST(AnalysisCharts, SkipAndHitWithTheBonusNumbers) {
  const Lines lines = printout(choose_item(4) + "y ");
  EXPECT_TRUE(
      testing::matches_golden_printout("printouts/skip_and_hit_canada_with_bonus.txt", lines));
}

// The 25 latest drawings, bonus numbers left out.
TEST(AnalysisCharts, HitSequenceWithoutTheBonusNumbers) {
  const Lines lines = printout(choose_item(5) + "n ");
  EXPECT_TRUE(
      testing::matches_golden_printout("printouts/hit_sequence_canada_no_bonus.txt", lines));
}

}  // namespace
}  // namespace quorvix
