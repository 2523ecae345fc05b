#include "analysis/spot_trend_chart.h"

#include <gtest/gtest.h>

#include "common/game/drawing_text.h"
#include "tests/support/printed_lines.h"

namespace quorvix {
namespace {

using testing::drawing;
using testing::Lines;
using testing::printed_lines;

const GameSetup kNoBonus{"A", "N", "0", 120, 49};
const GameSetup kOneBonus{"A", "Y", "1", 120, 49};
const GameSetup kTwoBonus{"A", "Y", "2", 120, 49};

constexpr std::string_view kTens = "                   1         2         3         4";
constexpr std::string_view kUnits = "          1234567890123456789012345678901234567890123456789";

// `count` drawings of 40 to 45, on the first days of 1989.
std::vector<Drawing> filler(int count) {
  std::vector<Drawing> drawings;
  for (int i = 0; i < count; ++i) {
    drawings.push_back(drawing("01" + two_digits(i % 28 + 1) + "89", {40, 41, 42, 43, 44, 45}));
  }
  return drawings;
}

// `start`, then each mark at its column (from 1), blanks between.
std::string marks(std::string start, std::initializer_list<std::pair<int, char>> at) {
  for (const auto& [column, mark] : at) {
    start.resize(static_cast<std::size_t>(column - 1), ' ');
    start += mark;
  }
  return start;
}

Lines chart_of(const GameSetup& game, const std::vector<Drawing>& drawings) {
  return printed_lines([&](Printer& p) { print_spot_trend_chart(p, game, drawings); });
}

// The status marks of numbers 1 to N, as the HIT SCORE line shows them.
std::string hit_score(const Lines& lines) { return lines.at(lines.size() - 7).substr(10); }

TEST(SpotTrendChart, PrintsTheTitleBlockHeaderDrawingsAndFooter) {
  const Lines lines = chart_of(kOneBonus, {drawing("010589", {5, 12, 23, 34, 40, 41}, 7),
                                           drawing("011289", {1, 2, 3, 47, 48, 49}, 0)});
  const Lines expected = testing::chart_heading_lines(
      "                        Lottery Data Base SPOT TREND CHART",
      "                        ==================================",
      {
          "",
          std::string(kTens),
          std::string(kUnits),
          marks("01/05/89",
                {{15, 'X'}, {17, 'B'}, {22, 'X'}, {33, 'X'}, {44, 'X'}, {50, 'X'}, {51, 'X'}}),
          marks("01/12/89", {{11, 'X'}, {12, 'X'}, {13, 'X'}, {57, 'X'}, {58, 'X'}, {59, 'X'}}),
          std::string(kTens),
          std::string(kUnits),
          // Average hits (7 x 2 - 1) / 49 = 0.265: the band is -0.73 to 1.27, every number A.
          "HIT SCORE:" + std::string(49, 'A'),
          "",
          "PICK 6 FROM 49  COUNT= 2        AVG. HIT RATE:   0.27",
          "HOT Numbers= '+' DUE Numbers= '-' AVERAGE Numbers= 'A' - BONUS= B (If Present)",
          "",
          "                  Quorvix (tm)",
          "\f",
      });
  EXPECT_TRUE(testing::same_lines(expected, lines));
}

// The header follows the title block, comes again before drawings 26 and 51
// (a form feed first: it is the second header of the page) and after the last.
TEST(SpotTrendChart, SixtyDrawingsPutTheHeadersAndTheFormFeedInPlace) {
  const Lines lines = chart_of(kNoBonus, filler(60));
  ASSERT_EQ(lines.size(), 8u + 2 + 25 + 2 + 25 + 1 + 2 + 10 + 2 + 7);
  for (std::size_t header : {8u, 35u, 63u, 75u}) {
    EXPECT_EQ(lines[header], kTens) << header;
    EXPECT_EQ(lines[header + 1], kUnits) << header;
  }
  EXPECT_EQ(lines[62], "\f");
  EXPECT_EQ(lines[61].substr(0, 8), "01/22/89");  // drawing 50
  EXPECT_EQ(lines[65].substr(0, 8), "01/23/89");  // drawing 51
  EXPECT_EQ(lines[77].substr(0, 10), "HIT SCORE:");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 2);
}

TEST(SpotTrendChart, FiftyDrawingsEndWithAHeaderAndNoFormFeedBeforeIt) {
  const Lines lines = chart_of(kNoBonus, filler(50));
  EXPECT_EQ(lines[62], kTens);
  EXPECT_EQ(lines[64].substr(0, 10), "HIT SCORE:");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "\f"), 1);
}

// A number held twice: its second mark goes to the next printer line, and the
// marks after it follow there; a bonus number that is also a main number too.
TEST(SpotTrendChart, AMarkWhoseColumnIsPassedGoesToTheNextLine) {
  const Lines lines = chart_of(kOneBonus, {drawing("010589", {5, 5, 20, 30, 40, 45}, 45)});
  EXPECT_EQ(lines[10], marks("01/05/89", {{15, 'X'}}));
  EXPECT_EQ(lines[11], marks("", {{15, 'X'}, {30, 'X'}, {40, 'X'}, {50, 'X'}, {55, 'X'}}));
  EXPECT_EQ(lines[12], marks("", {{55, 'B'}}));
  EXPECT_EQ(lines[13], kTens);
  // One hit per drawing: (7 x 1 - 0) / 49 = 0.14.
  EXPECT_NE(lines[lines.size() - 5].find("COUNT= 1 "), std::string::npos);
  EXPECT_NE(lines[lines.size() - 5].find("   0.14"), std::string::npos);
}

TEST(SpotTrendChart, AGameWithoutBonusNumbersHasNoBMarksAndSixNumbersADrawing) {
  std::vector<Drawing> drawings = filler(20);
  drawings[3].bonus1 = 7;  // not a number of this game's drawings
  const Lines lines = chart_of(kNoBonus, drawings);
  for (std::size_t i = 10; i < 30; ++i) EXPECT_EQ(lines[i].find('B'), std::string::npos) << i;
  // 6 x 20 / 49 = 2.449
  EXPECT_EQ(lines[lines.size() - 5], "PICK 6 FROM 49  COUNT= 20       AVG. HIT RATE:   2.45");
}

// Two bonus numbers, the second recorded as 0 in 3 of 40 drawings:
// (8 x 40 - 3) / 49 = 6.469.
TEST(SpotTrendChart, AbsentBonusNumbersLowerTheAverage) {
  std::vector<Drawing> drawings;
  for (int i = 0; i < 40; ++i) {
    drawings.push_back(drawing("0101" + two_digits(i + 50), {1, 2, 3, 4, 5, 6}, 7, i < 3 ? 0 : 8));
  }
  const Lines lines = chart_of(kTwoBonus, drawings);
  EXPECT_EQ(lines[lines.size() - 5], "PICK 6 FROM 49  COUNT= 40       AVG. HIT RATE:   6.47");
  EXPECT_EQ(lines[10],
            marks("01/01/50",
                  {{11, 'X'}, {12, 'X'}, {13, 'X'}, {14, 'X'}, {15, 'X'}, {16, 'X'}, {17, 'B'}}));
  EXPECT_EQ(lines[13], marks("01/01/53", {{11, 'X'},
                                          {12, 'X'},
                                          {13, 'X'},
                                          {14, 'X'},
                                          {15, 'X'},
                                          {16, 'X'},
                                          {17, 'B'},
                                          {18, 'B'}}));
}

// Number 1 drawn in 4 drawings. Over 25 drawings the band is average hits
// (3.06) +- 1: 4 is average. Over 26 it is 0.8 to 1.2 times 3.18: 4 is hot.
TEST(SpotTrendChart, TheBandNarrowsFromTwentySixDrawings) {
  for (int analysed : {25, 26}) {
    std::vector<Drawing> drawings = filler(analysed);
    for (int i = 0; i < 4; ++i) drawings[static_cast<std::size_t>(i)].main[0] = 1;
    drawings[4].main[0] = 2;
    drawings[5].main[0] = 2;
    const std::string score = hit_score(chart_of(kNoBonus, drawings));
    EXPECT_EQ(score[0], analysed == 25 ? 'A' : '+') << analysed;
    EXPECT_EQ(score[1], '-') << analysed;   // 2 hits, below 2.06 and 2.55
    EXPECT_EQ(score[2], '-') << analysed;   // never drawn
    EXPECT_EQ(score[40], '+') << analysed;  // drawn every time
  }
}

}  // namespace
}  // namespace quorvix
