// ZYNSTAT1, the number statistics chart: its screen cell by cell, the hit
// counts over all drawings and over the last ten (bonus fields included), the
// average hits with the absent bonus numbers, the status against the band
// (a bound itself is AVG; above 1,000 drawings numbers can still be DUE), the
// second page for games of 57 numbers and more, and the hand-back.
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

// One number's line of the table as the screen shows it.
struct Entry {
  std::string number;
  std::string hits;
  std::string last_ten;
  std::string status;
  Colours status_colours;
};

// Number x's line: rows 8 to 21, fourteen numbers to a block; the first
// block (and the second page, 57 to 70) from column 1, the others from
// column 19, 39 and 59 with one more blank before the hit count.
Entry entry_of(const Scenario& s, int x) {
  const int block = x >= 57 ? 0 : (x - 1) / 14;
  const int row = 8 + (x - 1) % 14;
  const int column = block == 0 ? 1 : 19 + 20 * (block - 1);
  const int gap = block == 0 ? 0 : 1;
  return {s.text_at(row, column, 3), s.text_at(row, column + 4 + gap, 3),
          s.text_at(row, column + 9 + gap, 2), s.text_at(row, column + 14 + gap, 3),
          s.colours(row, column + 14 + gap)};
}

// The statistics of a game over the drawings, shown up to the final key.
using Statistics = ChartTest<ProgramName::Zynstat1>;

// The whole Canadian history: every number's hits, last-ten count and status
// in its block, and the head with the average of 7 x 4210 numbers over 49.
TEST_F(Statistics, ScreenOfARealHistory) {
  show(game("1"), fixture_drawings("ca_lotto649.csv"));
  EXPECT_TRUE(s.screen_is_golden("screens/number_statistics_canada.txt"));
}

TEST_F(Statistics, ALongHistoryHasHotAndDueNumbers) {
  // 4,210 drawings: the band is 0.975 to 1.025 times 601.43, 586.39 to 616.46.
  show(game("1"), fixture_drawings("ca_lotto649.csv"));
  int hot = 0, due = 0;
  for (int x = 1; x <= 49; ++x) {
    const Entry entry = entry_of(s, x);
    const int hits = std::stoi(entry.hits);
    const std::string expected = hits < 586.39 ? "DUE" : hits > 616.46 ? "HOT" : "AVG";
    EXPECT_EQ(entry.status, expected) << x;
    hot += entry.status == "HOT";
    due += entry.status == "DUE";
  }
  EXPECT_EQ(hot, 15);
  EXPECT_EQ(due, 12);  // none with no lower bound above 1,000 drawings
}

TEST_F(Statistics, TenDrawingsCountTheLastTenAsAll) {
  const std::vector<Drawing> canada = fixture_drawings("ca_lotto649.csv");
  const std::vector<Drawing> ten(canada.begin(), canada.begin() + 10);
  show(game("1"), ten);
  for (int x = 1; x <= 49; ++x) {
    const Entry entry = entry_of(s, x);
    EXPECT_EQ(std::stoi(entry.hits), std::stoi(entry.last_ten)) << x;
  }
  // The first band row: 0.8 and 1.2 times 70 / 49 = 1.43, so 1.14 to 1.71.
  EXPECT_EQ(entry_of(s, 3).hits, "  3");  // in drawings 1, 4 and 9
  EXPECT_EQ(entry_of(s, 3).status, "HOT");
  EXPECT_EQ(entry_of(s, 2).hits, "  0");
  EXPECT_EQ(entry_of(s, 2).status, "DUE");
}

TEST_F(Statistics, TheLastTenAreTheLastTenRecordsOfTheFile) {
  // Number 1 is drawn in the first of eleven drawings only.
  std::vector<Drawing> drawings{drawing(0, {1, 2, 3, 4, 5, 6})};
  for (int k = 1; k <= 10; ++k) drawings.push_back(drawing(k, {11, 12, 13, 14, 15, 16}));
  show(game("0"), drawings);
  EXPECT_EQ(entry_of(s, 1).hits, "  1");
  EXPECT_EQ(entry_of(s, 1).last_ten, " 0");
  EXPECT_EQ(entry_of(s, 11).last_ten, "10");
}

// Twelve drawings in which 49 stands once as a main number before the last
// ten, once in both bonus fields and once as a main number in the last ten.
std::vector<Drawing> drawings_with_bonus_hits() {
  std::vector<Drawing> drawings{drawing(0, {1, 2, 3, 4, 5, 6}, 49, 0)};
  for (int k = 1; k < 12; ++k) drawings.push_back(drawing(k, {11, 12, 13, 14, 15, 16}, 17, 18));
  drawings[3] = drawing(3, {11, 12, 13, 14, 15, 16}, 49, 49);
  drawings[7] = drawing(7, {49, 20, 21, 22, 23, 24}, 0, 0);
  return drawings;
}

struct BonusCase {
  std::string_view code;
  std::string_view average;  // (P x 12 - absent bonus fields) / 49
};

class StatisticsBonus : public ::testing::TestWithParam<BonusCase> {};

TEST_P(StatisticsBonus, EveryFieldIsAHitOncePerDrawingAndAbsentBonusNumbersLowerTheAverage) {
  Scenario s;
  set_up_charts(s, game(GetParam().code), drawings_with_bonus_hits());
  ASSERT_EQ(s.run(ProgramName::Zynstat1), RunEnd::ScriptUsedUp);
  EXPECT_EQ(entry_of(s, 49).hits, "  3");
  EXPECT_EQ(entry_of(s, 49).last_ten, " 2");
  EXPECT_EQ(entry_of(s, 17).hits, "  9") << "a bonus field of code 0 games too";
  EXPECT_TRUE(s.shows(5, 44, GetParam().average, kRedOnBrightWhite));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, StatisticsBonus,
    ::testing::Values(BonusCase{"0", "  1.47"},   // 6 x 12 / 49: no absent count
                      BonusCase{"1", "  1.69"},   // (84 - 1) / 49: drawing 8's bonus 1
                      BonusCase{"2", "  1.90"}),  // (96 - 3) / 49: bonus 2 of drawing 1 too
    [](const auto& test_info) { return "Code" + std::string(test_info.param.code); });

TEST_F(Statistics, AHitCountEqualToABoundIsAverage) {
  // 25 drawings of 30 numbers spread evenly: 5 hits each, the average; the
  // band of up to 50 drawings is 4 to 6.
  std::vector<Drawing> drawings = spread_drawings(25, 30);
  drawings[0].main[0] = 7;   // 1 down to 4, 7 up to 6
  drawings[2].main[0] = 19;  // 13 down to 3, 19 up to 7
  drawings[7].main[0] = 19;
  show(game("0", 30), drawings);
  EXPECT_TRUE(s.shows(5, 44, "  5.00"));
  const std::vector<std::tuple<int, std::string_view, std::string_view, Colours>> expected{
      {1, "  4", "AVG", kWhiteOnBlack},
      {7, "  6", "AVG", kWhiteOnBlack},
      {13, "  3", "DUE", kLightCyanOnBlack},
      {19, "  7", "HOT", kLightRedOnBlack},
      {30, "  5", "AVG", kWhiteOnBlack}};
  for (const auto& [x, hits, status, colours] : expected) {
    EXPECT_EQ(entry_of(s, x).hits, hits) << x;
    EXPECT_EQ(entry_of(s, x).status, status) << x;
    EXPECT_EQ(entry_of(s, x).status_colours, colours) << x;
  }
}

TEST_F(Statistics, FiftySixNumbersFillOnePage) {
  show(game("0", 56), spread_drawings(30, 56));
  EXPECT_TRUE(s.shows(7, 60, " #  HITS L10 SCORE  ", kBlueOnWhite));
  EXPECT_EQ(entry_of(s, 56).number, " 56");
  EXPECT_EQ(s.text_at(21, 59, 3), " 56");
  EXPECT_TRUE(s.shows(22, 26, "< Press Any Key To Continue >", kBrightWhiteOnBlack));
}

TEST_F(Statistics, FiftySevenNumbersAskForASecondPage) {
  show(game("0", 57), spread_drawings(30, 57));
  EXPECT_TRUE(s.shows(22, 24, "< Press Any Key For More Numbers >", kCyanOnBlack));
  EXPECT_EQ(s.text_at(21, 59, 3), " 56");
  EXPECT_EQ(s.text_at(8, 1, 3), "  1");
}

TEST_F(Statistics, TheSecondPageHoldsNumberFiftySevenAlone) {
  show(game("0", 57), spread_drawings(30, 57), "x");
  EXPECT_TRUE(s.shows(7, 1, " #  HITS L10 SCORE  ", kBlueOnWhite));
  EXPECT_TRUE(s.shows(7, 21, std::string(59, ' '))) << "the other headers are gone";
  EXPECT_TRUE(s.shows(8, 1, " 57", kBrightWhiteOnBlack));
  EXPECT_EQ(entry_of(s, 57).hits, "  3");  // 180 numbers spread over 57
  EXPECT_TRUE(s.shows_rows(8, 22, {" 57   3   1   AVG", "", "", "", "", "", "", "", "", "", "", "",
                                   "", "", "                         < Press Any Key To Continue >"}));
}

TEST_F(Statistics, AnyKeyHandsBackWithTheSortFlagCleared) {
  set_up_charts(s, game("1"), spread_drawings(12, 49, "1"));
  const std::string database = s.file("a/numbers.zyn");
  const std::string setup = s.file("setupa.zyn");
  s.keys("q");
  ASSERT_EQ(s.run(ProgramName::Zynstat1), RunEnd::SuiteEnded);
  EXPECT_EQ(s.trail(), (std::vector<ProgramName>{ProgramName::Zynstat1, ProgramName::Zynnew2}));
  EXPECT_EQ(s.file("sort.zyn"), "0\r\n");
  EXPECT_EQ(s.file("a/numbers.zyn"), database);
  EXPECT_EQ(s.file("setupa.zyn"), setup);
}

}  // namespace
}  // namespace quorvix
