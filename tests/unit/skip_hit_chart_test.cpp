#include "analysis/skip_hit_chart.h"

#include <gtest/gtest.h>

#include "common/game/drawing_text.h"
#include "tests/support/columns.h"
#include "tests/support/printed_lines.h"

namespace quorvix {
namespace {

using testing::drawing;
using testing::Lines;
using testing::printed_lines;

// `count` drawings of 40 to 45; `number` replaces 40 in the drawings numbered
// (from 1) in `hits`.
std::vector<Drawing> drawn_in(int count, int number, std::initializer_list<int> hits) {
  std::vector<Drawing> drawings(static_cast<std::size_t>(count),
                                drawing("010589", {40, 41, 42, 43, 44, 45}));
  for (int record : hits) drawings[static_cast<std::size_t>(record - 1)].main[0] = number;
  return drawings;
}

Lines chart_of(const std::vector<Drawing>& drawings, std::string_view code, int highest = 49) {
  return printed_lines([&](Printer& p) {
    print_skip_hit_chart(p, {.highest = highest,
                             .recorded = static_cast<int>(drawings.size()),
                             .bonus_code = code,
                             .drawings = drawings});
  });
}

// The row of number x: x in "##", ") ", then the 25 counts in "##".
std::string row(int x, std::initializer_list<std::pair<int, int>> counts) {
  SkipCounts all{};
  for (const auto& [column, count] : counts) all[static_cast<std::size_t>(column)] = count;
  std::string text = (x < 10 ? " " : "") + std::to_string(x) + ")";
  for (int count : all) text += (count < 10 ? "  " : " ") + std::to_string(count);
  return text;
}

constexpr std::size_t kFirstRow = 11;  // the line of number 1

TEST(SkipHitChart, PrintsItsHeaderRowsAndBox) {
  const Lines lines = chart_of(drawn_in(12, 7, {3, 4, 9}), "0", 29);
  const Lines head(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(kFirstRow));
  EXPECT_TRUE(testing::same_lines(
      testing::chart_heading_lines(
          "                      Lottery Data Base SKIP and HIT CHART",
          "                      ====================================",
          {"    ___________________________ NUMBER OF SKIPS ______________________________", "",
           "D#  00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24+", ""}),
      head));
  // Records 3, 4 and 9: once again in the next drawing, once after skipping 4.
  EXPECT_EQ(lines[kFirstRow + 6], row(7, {{0, 1}, {4, 1}}));
  EXPECT_EQ(lines[kFirstRow + 6],
            " 7)  1  0  0  0  1  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0");
  EXPECT_EQ(lines[kFirstRow], row(1, {}));  // never drawn
  const Lines box(lines.begin() + static_cast<std::ptrdiff_t>(kFirstRow) + 29, lines.end());
  EXPECT_TRUE(testing::same_lines(
      Lines{"*******************************************************************************",
            "*                           HOW TO READ THIS CHART                            *",
            "*******************************************************************************",
            "* Columns 2 thru 24 show the skip performance  for each number  drawn in your *",
            "* PICK 6 FROM 29 lottery game.  The last number (29),  for instance,  has hit *",
            "* in the next consecutive drawing  0 time(s) without skipping (column 2) from *",
            "* the analysis of the last  12 drawings in your data base.  The number 29 has *",
            "* skipped 1 drawing (column 3) after hitting  and then reappeared  0 time(s), *",
            "* and hit after skipping two drawings  0 times, (column 4) etc. The number 29 *",
            "* has a propensity to appear after skipping  0 times.                         *",
            "*******************************************************************************",
            "                  Quorvix (tm)", "\f"},
      box));
}

// Gaps of 1, 24, 25 and 30: the "00", "23" and twice the "24+" column.
TEST(SkipHitChart, GapsOfTwentyFiveAndMoreShareTheLastColumn) {
  const Lines lines = chart_of(drawn_in(81, 7, {1, 2, 26, 51, 81}), "0");
  EXPECT_EQ(lines[kFirstRow + 6], row(7, {{0, 1}, {23, 1}, {24, 2}}));
}

// Number 9 a main number in records 3 and 4 and bonus 1 in records 3 and 5:
// with the bonus numbers its hits are 3, 3, 4, 5 (the gap of 0 counts
// nowhere); without them 3, 4.
TEST(SkipHitChart, ABonusNumberCountsOnlyWhenTheChartIncludesIt) {
  std::vector<Drawing> drawings = drawn_in(6, 9, {3, 4});
  drawings[2].bonus1 = 9;
  drawings[4].bonus1 = 9;
  EXPECT_EQ(chart_of(drawings, "1")[kFirstRow + 8], row(9, {{0, 2}}));
  EXPECT_EQ(chart_of(drawings, "3")[kFirstRow + 8], row(9, {{0, 1}}));
  drawings[5].bonus2 = 9;  // a second bonus number counts with code "2" only
  EXPECT_EQ(chart_of(drawings, "1")[kFirstRow + 8], row(9, {{0, 2}}));
  EXPECT_EQ(chart_of(drawings, "2")[kFirstRow + 8], row(9, {{0, 3}}));
}

TEST(SkipHitChart, ANumberHeldTwiceInADrawingIsOneHit) {
  std::vector<Drawing> drawings = drawn_in(3, 9, {1, 2});
  drawings[1].main[1] = 9;
  EXPECT_EQ(chart_of(drawings, "0")[kFirstRow + 8], row(9, {{0, 1}}));
}

// Of two largest counts the smaller skip is named.
TEST(SkipHitChart, TheBoxNamesTheFirstOfTiedSkips) {
  // Number 49 in records 1, 4, 7 (skips of 2), 13, 19 (skips of 5), then 45
  // (a gap of 26, in "24+", which takes no part).
  const Lines lines = chart_of(drawn_in(45, 49, {1, 4, 7, 13, 19, 45}), "0");
  EXPECT_EQ(lines[kFirstRow + 48], row(49, {{2, 2}, {5, 2}, {24, 1}}));
  EXPECT_EQ(lines[kFirstRow + 58],
            "* has a propensity to appear after skipping  2 times.                         *");
  EXPECT_EQ(lines[kFirstRow + 57],
            "* and hit after skipping two drawings  2 times, (column 4) etc. The number 49 *");
}

// No cap on the hits: a number in all of 200 drawings has 199 reappearances
// in the "00" column. The column widens to three places for every row and for
// its label, and the rule over the table with it.
TEST(SkipHitChart, ACountAboveNinetyNineWidensItsColumn) {
  const Lines lines = chart_of(drawn_in(200, 41, {}), "0");
  EXPECT_EQ(lines[kFirstRow - 4], "    " + std::string(27, '_') + " NUMBER OF SKIPS " +
                                      std::string(31, '_'));
  const std::string& labels = lines[kFirstRow - 2];
  EXPECT_EQ(labels,
            "D#   00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24+");
  EXPECT_EQ(lines[kFirstRow + 40],
            "41) 199  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0");
  EXPECT_EQ(lines[kFirstRow],
            " 1)   0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0");
  const Lines rows(lines.begin() + kFirstRow, lines.begin() + kFirstRow + 49);
  EXPECT_TRUE(testing::figures_under_labels(labels, rows, {.first = 1, .count = kSkipColumns}));
  EXPECT_TRUE(testing::without_overflow_mark(lines));
}

// Numbers 40 to 45 in each of 2,626 drawings (2,625 in "00"), 7 the bonus
// number of every 26th of them (100 gaps of 26, in "24+"): the two columns
// widen to four and three places. The rows are 81 characters long and each is
// printed whole.
TEST(SkipHitChart, EachColumnWidensToItsWidestCount) {
  std::vector<Drawing> drawings(2626, drawing("010589", {40, 41, 42, 43, 44, 45}));
  for (std::size_t k = 0; k < drawings.size(); k += 26) drawings[k].bonus1 = 7;
  const Lines lines = chart_of(drawings, "1");
  const std::string& labels = lines[kFirstRow - 2];
  EXPECT_EQ(labels,
            "D#    00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24+");
  EXPECT_EQ(lines[kFirstRow - 4], "    " + std::string(28, '_') + " NUMBER OF SKIPS " +
                                      std::string(32, '_'));
  EXPECT_EQ(lines[kFirstRow + 40],
            "41) 2625  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0   0");
  EXPECT_EQ(lines[kFirstRow + 6],
            " 7)    0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0  0 100");
  const Lines rows(lines.begin() + kFirstRow, lines.begin() + kFirstRow + 49);
  for (const std::string& row : rows) EXPECT_EQ(row.size(), 81u) << row;
  EXPECT_TRUE(testing::figures_under_labels(labels, rows, {.first = 1, .count = kSkipColumns}));
  EXPECT_EQ(lines[kFirstRow + 49], std::string(79, '*')) << "the box follows the last row";
}

// The box shows its figures in full. A line they make too long gives up its
// doubled blanks and hands its last words on down the box; the box keeps its
// frame. With 40 in all of 200 drawings the box reads 199 for the "00" column.
TEST(SkipHitChart, TheBoxRearrangesTheLinesAWideFigureLengthens) {
  const Lines lines = chart_of(drawn_in(200, 49, {}), "0", 40);
  const Lines box(lines.begin() + kFirstRow + 40, lines.end() - 2);
  EXPECT_TRUE(testing::same_lines(
      Lines{"*******************************************************************************",
            "*                           HOW TO READ THIS CHART                            *",
            "*******************************************************************************",
            "* Columns 2 thru 24 show the skip performance  for each number  drawn in your *",
            "* PICK 6 FROM 40 lottery game.  The last number (40),  for instance,  has hit *",
            "* in the next consecutive drawing 199 time(s) without skipping (column 2)     *",
            "* from the analysis of the last 200 drawings in your data base. The number 40 *",
            "* has skipped 1 drawing (column 3) after hitting and then reappeared 0        *",
            "* time(s), and hit after skipping two drawings 0 times, (column 4) etc. The   *",
            "* number 40 has a propensity to appear after skipping  0 times.               *",
            "*******************************************************************************"},
      box));
}

TEST(SkipHitChart, TheTitleSaysWhetherTheBonusNumbersCount) {
  EXPECT_EQ(chart_of(drawn_in(12, 7, {}), "3")[5],
            "                      Lottery Data Base SKIP and HIT CHART       (NO BONUS)");
  EXPECT_EQ(chart_of(drawn_in(12, 7, {}), "2")[5],
            "                      Lottery Data Base SKIP and HIT CHART       (WITH BONUS)");
}

}  // namespace
}  // namespace quorvix
