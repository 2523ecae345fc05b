// ZYNNEW3, the screen trend chart: its frame, axes and labels cell by cell,
// the scale search (on past 210 hits, so that the bars of a long history fit),
// bars of whole steps in two shades, the average line and its row, the keys of
// the average question (ESC leaves at once), and the hand-back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/console/glyphs.h"
#include "common/ui/colours.h"
#include "tests/scenario/charts_fixture.h"
#include "tests/support/csv_fixture.h"

namespace quorvix {
namespace {

using testing::RunEnd;
using testing::Scenario;
using testing::fixture_drawings;
using namespace testing::charts;

constexpr unsigned char kOdd = static_cast<unsigned char>(glyph::kShadeDark);
constexpr unsigned char kEven = static_cast<unsigned char>(glyph::kShadeLight);
constexpr unsigned char kLine = static_cast<unsigned char>(glyph::kLightHorizontal);

// `count` drawings that all hold the numbers of `held` (the rest 40 to 45,
// which then have as many hits as there are drawings).
std::vector<Drawing> drawings_holding(int count, std::array<int, 6> held) {
  std::vector<Drawing> drawings;
  for (int k = 0; k < count; ++k) drawings.push_back(drawing(k, held));
  return drawings;
}

// The rows of the bar of number x, counted from row 19 up, as the screen shows them.
int bar_rows(const Scenario& s, int x) {
  int rows = 0;
  for (int row = 19; row >= 5; --row) {
    const unsigned char glyph = s.glyph(row, x + 10);
    if (glyph != kOdd && glyph != kEven) break;
    ++rows;
  }
  return rows;
}

using TrendChart = ChartTest<ProgramName::Zynnew3>;

TEST_F(TrendChart, FrameAxesAndDigitsCellByCell) {
  show(game("1"), spread_drawings(20, 49, "1"));
  EXPECT_EQ(s.screen().border(), colour::kBlue);
  EXPECT_EQ(s.colours(1, 1), kYellowOnBlue);
  EXPECT_TRUE(testing::shows_title_frame(s.screen(), {.notice = kChartNotice,
                                                      .colours = kYellowOnBlue,
                                                      .title = "LOTTERY TRACKER - SCREEN CHART",
                                                      .title_column = 25,
                                                      .title_colours = kLightCyanOnBlue,
                                                      .product_colours = kLightCyanOnBlue}));
  for (int row = 5; row <= 19; ++row) {
    EXPECT_EQ(s.glyph(row, 10), static_cast<unsigned char>(glyph::kLightVertical)) << row;
    EXPECT_EQ(s.colours(row, 10), kYellowOnBlue) << row;
    EXPECT_TRUE(s.shows(row, 5, std::string(1, "NUMBER OF HITS "[row - 5]), kLightCyanOnBlue))
        << row;
  }
  EXPECT_EQ(s.glyph(20, 10), static_cast<unsigned char>(glyph::kLightUpRight));
  for (int column = 11; column <= 59; ++column) {
    EXPECT_EQ(s.glyph(20, column), kLine) << column;
  }
  EXPECT_EQ(s.glyph(20, 60), ' ');
  EXPECT_TRUE(s.shows(21, 11, "1234567890123456789012345678901234567890123456789", kYellowOnBlue));
  EXPECT_TRUE(s.shows_rows(22, 22, {"                   1         2         3         4"}));
  EXPECT_EQ(s.colours(22, 20), kYellowOnBlue);
  EXPECT_EQ(s.colours(12, 60), kBlueOnBlue) << "the end of the blanks over the waiting message";
  EXPECT_TRUE(s.shows(5, 26, " Draw AVERAGE Line (Y/N)? ", kRedOnWhite));
  EXPECT_TRUE(s.shows(5, 53, " ", kRedOnWhite));
  EXPECT_TRUE(s.shows(5, 52, "_", kBlinkingRedOnWhite));
}

TEST_F(TrendChart, SeventyNumbersReachColumnEighty) {
  show(game("0", 70), spread_drawings(20, 70));
  EXPECT_EQ(s.text_at(21, 80, 1), "0");
  EXPECT_EQ(s.text_at(22, 80, 1), "7");
  EXPECT_EQ(s.glyph(20, 80), kLine);
}

TEST_F(TrendChart, UpToFifteenHitsOneRowStandsForOneHit) {
  // 1 to 6 in all fifteen drawings, 7 in one (in place of 6), 8 in none.
  std::vector<Drawing> drawings = drawings_holding(15, {1, 2, 3, 4, 5, 6});
  drawings[0].main[5] = 7;
  show(game("0"), drawings);
  const std::vector<std::pair<int, std::string_view>> labels{
      {5, " 15"}, {6, " 14"}, {14, " 6"}, {15, " 5"}, {19, " 1"}};
  for (const auto& [row, label] : labels) {
    const int column = label.size() == 2 ? 8 : 7;
    EXPECT_TRUE(s.shows(row, column, label, kYellowOnBlue)) << row;
  }
  EXPECT_EQ(bar_rows(s, 1), 15) << "the scale top reaches row 5";
  EXPECT_EQ(bar_rows(s, 6), 14);
  EXPECT_EQ(bar_rows(s, 7), 1);
  EXPECT_EQ(bar_rows(s, 8), 0);
  EXPECT_EQ(s.glyph(5, 11), kOdd);
  EXPECT_EQ(s.glyph(19, 12), kEven);
  EXPECT_EQ(s.colours(19, 12), kRedOnBrightWhite);
}

TEST_F(TrendChart, ThirtyHitsGiveStepsOfTwoAndAHitBelowAStepNoBar) {
  std::vector<Drawing> drawings = drawings_holding(30, {1, 2, 3, 4, 5, 6});
  drawings[0].main[5] = 7;   // 7: one hit, below one step
  drawings[1].main[5] = 8;   // 8: two hits, one step
  drawings[2].main[5] = 8;
  drawings[3].main[5] = 9;   // 9: three hits, still one step
  drawings[4].main[5] = 9;
  drawings[5].main[5] = 9;
  show(game("0"), drawings);
  EXPECT_TRUE(s.shows(5, 7, " 30", kYellowOnBlue));
  EXPECT_TRUE(s.shows(19, 8, " 2", kYellowOnBlue));
  EXPECT_EQ(bar_rows(s, 1), 15);
  EXPECT_EQ(bar_rows(s, 7), 0);
  EXPECT_EQ(bar_rows(s, 8), 1);
  EXPECT_EQ(bar_rows(s, 9), 1);
  EXPECT_EQ(bar_rows(s, 6), 12);  // 24 hits
}

TEST_F(TrendChart, PastTwoHundredAndTenHitsTheScaleGoesOnAndTheBarsFit) {
  show(game("0"), drawings_holding(226, {1, 2, 3, 4, 5, 6}));
  // 240, step 16: labels of three digits end in column 10, over the axis.
  EXPECT_TRUE(s.shows(5, 7, " 240", kYellowOnBlue));
  EXPECT_TRUE(s.shows(12, 7, " 128", kYellowOnBlue));
  EXPECT_TRUE(s.shows(18, 7, " 32", kYellowOnBlue));
  EXPECT_EQ(s.glyph(18, 10), static_cast<unsigned char>(glyph::kLightVertical));
  EXPECT_EQ(bar_rows(s, 1), 14);  // 226 / 16
  EXPECT_EQ(s.glyph(5, 11), ' ');
}

TEST_F(TrendChart, LabelsOfFourDigitsEndInColumnTen) {
  show(game("0"), drawings_holding(1001, {1, 2, 3, 4, 5, 6}));
  // 1005, step 67.
  EXPECT_TRUE(s.shows(5, 6, " 1005", kYellowOnBlue));
  EXPECT_TRUE(s.shows(5, 5, "N", kLightCyanOnBlue)) << "the axis title stays";
  EXPECT_TRUE(s.shows(10, 7, " 670", kYellowOnBlue));
  EXPECT_TRUE(s.shows(19, 7, " 67", kYellowOnBlue));
  EXPECT_EQ(bar_rows(s, 1), 14);
}

// The whole Canadian history, 658 hits at most: scale top 660, step 44, every
// bar between 12 and 14 rows; the average line asked for, 601.43 hits too
// wide for its picture.
TEST_F(TrendChart, ARealHistoryFitsOnTheChart) {
  show(game("1"), fixture_drawings("ca_lotto649.csv"), "y");
  EXPECT_TRUE(s.screen_is_golden("screens/screen_trend_canada_with_average.txt"));
}

TEST_F(TrendChart, YesDrawsTheAverageLineOnItsRoundedRow) {
  // 15 drawings of 36 numbers: 2.5 hits on average, 3 at most (step 1): the
  // line's row 17.5 is rounded to 18.
  s.keep_pause_snapshots();
  show(game("0", 36), spread_drawings(15, 36), "y");
  EXPECT_EQ(s.pauses(), (std::vector<long>{6000}));
  EXPECT_TRUE(testing::shows(s.screen_at_pause(0), 5, 52, "y", kRedOnWhite))
      << "the key, held for the pause";
  for (int column = 11; column <= 46; ++column) {
    if (column >= 27 && column < 27 + 25) continue;
    EXPECT_EQ(s.glyph(18, column), kLine) << column;
    EXPECT_EQ(s.colours(18, column), kRedOnBrightWhite) << column;
  }
  EXPECT_TRUE(s.shows(18, 27, " AVERAGE HIT RATE:  2.50 ", kRedOnBrightWhite));
  EXPECT_EQ(s.glyph(17, 11), kOdd) << "bars of 3 hits above the line";
  EXPECT_TRUE(s.shows(5, 25, "  ", kBlueOnBlue));
  EXPECT_TRUE(s.shows(5, 27, " Press Any Key To Continue ", kBlueOnBrightWhite));
  EXPECT_TRUE(s.shows(5, 54, "  ", kBlueOnBlue));
}

TEST_F(TrendChart, AnyOtherKeyGoesOnWithoutTheLine) {
  show(game("0", 36), spread_drawings(15, 36), "N");
  for (int column = 11; column <= 46; ++column) EXPECT_NE(s.glyph(18, column), kLine) << column;
  EXPECT_FALSE(s.shows_in_row(18, "AVERAGE"));
  EXPECT_TRUE(s.shows(5, 27, " Press Any Key To Continue ", kBlueOnBrightWhite));
  EXPECT_EQ(s.pauses(), (std::vector<long>{6000}));
}

TEST_F(TrendChart, TheFinalKeyHandsBackWithTheSortFlagCleared) {
  show(game("0", 36), spread_drawings(15, 36), "Nq", RunEnd::SuiteEnded);
  EXPECT_EQ(s.trail(), (std::vector<ProgramName>{ProgramName::Zynnew3, ProgramName::Zynnew2}));
  EXPECT_EQ(s.file("sort.zyn"), "0\r\n");
}

TEST_F(TrendChart, EscAtTheQuestionLeavesAtOnce) {
  show(game("0", 36), spread_drawings(15, 36), "<Esc>", RunEnd::SuiteEnded);
  EXPECT_EQ(s.trail(), (std::vector<ProgramName>{ProgramName::Zynnew3, ProgramName::Zynnew2}));
  EXPECT_EQ(s.file("sort.zyn"), "0\r\n");
  EXPECT_TRUE(s.pauses().empty());
  EXPECT_TRUE(s.shows(5, 26, " Draw AVERAGE Line (Y/N)?", kRedOnWhite)) << "no final prompt";
  EXPECT_FALSE(s.shows_in_row(18, "AVERAGE"));
}

}  // namespace
}  // namespace quorvix
