// The number occurrence chart's rows: where the latest drawings fall in the
// 100 slots (exactly 100, 99 and 40 drawings), which fields mark a number and
// how often, the printed row with its fine windows run together, and the whole
// printout around the rows.
#include "charts/occurrence/occurrence_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/printed_lines.h"

namespace quorvix {
namespace {

using testing::chart_heading_lines;
using testing::Lines;
using testing::printed_lines;

// `count` drawings: 1 in the first `ones` of them, 2 in the rest, 11 to 15 in all.
std::vector<Drawing> drawings_of(int count, int ones) {
  // Oldest first: the last element is the latest drawing and lands in slot 100, so fewer than 100
  // drawings leave the low slots empty.
  std::vector<Drawing> drawings;
  for (int k = 0; k < count; ++k) {
    // With count 100 and ones 50, k from 0 to 49 gives a 1 and the rest a 2, so the two numbers
    // never share a drawing.
    drawings.push_back(testing::drawing("010190", {k < ones ? 1 : 2, 11, 12, 13, 14, 15}));
  }
  return drawings;
}

// Most callers can leave the bonus positions at their default, because drawings_of makes drawings
// without bonus numbers.
std::string row_of(const std::vector<Drawing>& drawings, int number, BonusPositions counted = {}) {
  return occurrence_row(number, occurrence_counts(drawings, number, counted));
}

// W(m) counts the fifty slots that end at m. A row shows W(50), W(60) and W(70) set apart, then
// W(76) to W(100) one by one.
TEST(OccurrenceChart, ExactlyHundredDrawingsFillEverySlot) {
  // 1 in slots 1 to 50, 2 in slots 51 to 100: W(m) is 100 - m for 1, m - 50 for 2.
  const std::vector<Drawing> drawings = drawings_of(100, 50);
  // W(60) covers slots 11 to 60, and 1 stands in 11 to 50 of them, hence 40. W(76) starts at slot
  // 27 and finds 24.
  EXPECT_EQ(row_of(drawings, 1),
            " 1) 50     40     30        242322212019181716151413121110 9 8 7 6 5 4 3 2 1 0");
  EXPECT_EQ(row_of(drawings, 2),
            " 2)  0     10     20        26272829303132333435363738394041424344454647484950");
  EXPECT_EQ(row_of(drawings, 11),
            "11) 50     50     50        50505050505050505050505050505050505050505050505050")
      << "counts of two digits run together";
  // A number that was never drawn still gets a full row, with zeros rather than blanks.
  EXPECT_EQ(row_of(drawings, 3),
            " 3)  0      0      0         0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
}

TEST(OccurrenceChart, NinetyNineDrawingsLeaveTheFirstSlotEmpty) {
  // With ones at 0, number 1 is in none of these drawings, so the two set by hand below are its
  // only marks. Number 11 is in all of them, and only W(50) reaches back to the empty slot 1, so
  // it alone shows 49.
  const std::vector<Drawing> drawings = drawings_of(99, 0);
  EXPECT_EQ(row_of(drawings, 11),
            "11) 49     50     50        50505050505050505050505050505050505050505050505050");
  // The latest drawing is in slot 100, which only the last window, W(100), holds;
  // the first one in slot 2, which W(50) alone holds.
  std::vector<Drawing> ends = drawings;
  // Replaces the 2 that drawings_of put first and leaves the other five numbers as they were.
  ends.back().main[0] = 1;
  ends.front().main[0] = 1;
  EXPECT_EQ(row_of(ends, 1),
            " 1)  1      0      0         0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1");
}

TEST(OccurrenceChart, FortyDrawingsAreTheLastFortySlots) {
  // Slots 61 to 100: W(50) and W(60) are empty, W(100) counts all forty.
  const std::vector<Drawing> drawings = drawings_of(40, 0);
  // W(70) covers slots 21 to 70 and meets the drawings in 61 to 70, so it shows 10. W(76) reaches
  // six slots further and shows 16.
  EXPECT_EQ(row_of(drawings, 11),
            "11)  0      0     10        16171819202122232425262728293031323334353637383940");
}

TEST(OccurrenceChart, TheLatestDrawingsOfAMoreThanHundredAreNotTheChartsToTake) {
  // The oldest drawing is not dropped silently: a caller with a longer history has to pass no more
  // than its latest hundred.
  EXPECT_THROW(occurrence_counts(drawings_of(101, 0), 1, {}), std::invalid_argument);
}

struct MarkCase {
  const char* name;
  Drawing drawing;
  // Which bonus fields may mark a number, mostly built from the same one-digit code that
  // print_occurrence_chart takes.
  BonusPositions counted;
  int marks;  // W(100) of number 7 over fifty copies of the drawing
};

class Marks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(Marks, AreMadeByTheMainNumbersAndTheBonusFieldsCountedOncePerDrawing) {
  // Fifty drawings fill slots 51 to 100, exactly the last window. Each case therefore gives 50 or
  // 0, and a number counted twice in a drawing would show as 100.
  const std::vector<Drawing> drawings(50, GetParam().drawing);
  EXPECT_EQ(occurrence_counts(drawings, 7, GetParam().counted).back(), GetParam().marks);
}

// The two values after the main numbers are the first and second bonus. MainAndBonusMarkOnce has 7
// in all three places and still counts once per drawing. Code 1 leaves the second bonus out, and
// codes 3 and 0 leave out both, though 7 stands in each.
INSTANTIATE_TEST_SUITE_P(
    Fields, Marks,
    ::testing::Values(
        MarkCase{"MainNumber", testing::drawing("010190", {1, 2, 3, 4, 5, 7}), {}, 50},
        MarkCase{"MainAndBonusMarkOnce", testing::drawing("010190", {1, 2, 3, 4, 5, 7}, 7, 7),
                 kBothBonusPositions, 50},
        MarkCase{"FirstBonusCounted", testing::drawing("010190", {1, 2, 3, 4, 5, 6}, 7),
                 bonus_positions_of_code("1"), 50},
        MarkCase{"SecondBonusOfCodeTwo", testing::drawing("010190", {1, 2, 3, 4, 5, 6}, 8, 7),
                 bonus_positions_of_code("2"), 50},
        MarkCase{"SecondBonusNotOfCodeOne", testing::drawing("010190", {1, 2, 3, 4, 5, 6}, 8, 7),
                 bonus_positions_of_code("1"), 0},
        MarkCase{"BonusLeftOut", testing::drawing("010190", {1, 2, 3, 4, 5, 6}, 7, 7),
                 bonus_positions_of_code("3"), 0},
        MarkCase{"GameWithoutBonus", testing::drawing("010190", {1, 2, 3, 4, 5, 6}, 7, 7),
                 bonus_positions_of_code("0"), 0}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

TEST(OccurrenceChart, ThePrintoutLineByLine) {
  // The bonus code is 1, but these drawings have no bonus numbers, so it changes the title and not
  // the counts.
  const Lines lines =
      printed_lines([](Printer& p) { print_occurrence_chart(p, drawings_of(100, 50), 29, "1"); });
  Lines expected = chart_heading_lines(
      "                        Lottery Data Base OCCURRENCE CHART       (WITH BONUS)",
      "                        ==================================",
      {"    __________________ NUMBER OCCURRENCE - LAST 50 DRAWINGS __________________", "",
       "D# -50    -40    -30       -25       -20       -15       -10        -5      -1",
       "    -|------|------|---------|---------|---------|---------|---------|-------|"});
  // Index of the first number row, taken from the heading so that the checks below move along if
  // the heading grows.
  const std::size_t rows = expected.size();
  // One row for each of the 29 numbers, then 13 closing lines: eleven of the box, the name and the
  // form feed. It has to stop here on a mismatch, since the lines are indexed next.
  ASSERT_EQ(lines.size(), rows + 29 + 13);
  EXPECT_TRUE(testing::same_lines(expected, Lines(lines.begin(), lines.begin() + rows)));
  EXPECT_EQ(lines[rows],
            " 1) 50     40     30        242322212019181716151413121110 9 8 7 6 5 4 3 2 1 0");
  EXPECT_EQ(lines[rows + 28].substr(0, 4), "29) ");
  // The 29 in the box text is the highest number passed to the chart, so it changes with the game.
  EXPECT_TRUE(testing::same_lines(
      {"*******************************************************************************",
       "*                           HOW TO READ THIS CHART                            *",
       "*******************************************************************************",
       "* This chart displays the occurrence of each number drawn (Column 1) over the *",
       "* past 50 drawings, beginning at your drawing reference point. In other words *",
       "* the column labeled '-1' shows the occurrence of  each number drawn over the *",
       "* last 50 drawings in your PICK 6 from 29 lottery data base. The column '-50' *",
       "* displays the number occurrence for the drawings 50 to 100 back in your data *",
       "* base, the column '-30' displays the number occurrence for drawings 30 to 80 *",
       "* back, and column '-15' shows 15 to 65 drawings back number occurrence, etc. *",
       "*******************************************************************************",
       "                  Quorvix (tm)", "\f"},
      Lines(lines.begin() + static_cast<long>(rows) + 29, lines.end())));
}

TEST(OccurrenceChart, TheTitleTellsWhetherTheBonusNumbersCount) {
  // Prints a chart without any drawings, which is allowed, and keeps its sixth line, the title.
  const auto title = [](std::string_view code) {
    return printed_lines([&](Printer& p) { print_occurrence_chart(p, {}, 70, code); })[5];
  };
  // Codes 0 and 3 both count no bonus, but only 3 says so in the title; 0 is for a game that has
  // none.
  EXPECT_EQ(title("0"), "                        Lottery Data Base OCCURRENCE CHART");
  EXPECT_EQ(title("3"),
            "                        Lottery Data Base OCCURRENCE CHART       (NO BONUS)");
  EXPECT_EQ(title("2"),
            "                        Lottery Data Base OCCURRENCE CHART       (WITH BONUS)");
  const Lines seventy = printed_lines([](Printer& p) { print_occurrence_chart(p, {}, 70, "0"); });
  // 94 lines in all, although there are no drawings to count.
  EXPECT_EQ(seventy.size(), 11u + 70u + 13u) << "a row for each of the 70 numbers";
  EXPECT_EQ(seventy[11 + 69].substr(0, 4), "70) ");
}

}  // namespace
}  // namespace quorvix
