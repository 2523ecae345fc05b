#include "analysis/hit_sequence_chart.h"

#include <gtest/gtest.h>

#include "tests/support/printed_lines.h"

namespace quorvix {
namespace {

using testing::drawing;
using testing::Lines;
using testing::printed_lines;

// `count` drawings of 40 to 45.
std::vector<Drawing> filler(int count) {
  return std::vector<Drawing>(static_cast<std::size_t>(count),
                              drawing("010589", {40, 41, 42, 43, 44, 45}));
}

// The chart of a database that holds `drawings`.
Lines chart_of(const std::vector<Drawing>& drawings, std::string_view code) {
  return printed_lines([&](Printer& p) {
    print_hit_sequence_chart(p, {.highest = 49,
                                 .recorded = static_cast<int>(drawings.size()),
                                 .bonus_code = code,
                                 .drawings = drawings});
  });
}

constexpr std::size_t kFirstRow = 11;  // the line of number 1

// The row of number x from its 25 cells, oldest first.
std::string row(int x, const std::vector<std::string_view>& cells) {
  std::string text = (x < 10 ? " " : "") + std::to_string(x) + ")";
  for (std::string_view cell : cells) text += " " + std::string(cell);
  return text;
}

TEST(HitSequenceChart, PrintsItsHeaderAndBox) {
  const Lines lines = chart_of(filler(60), "0");
  const Lines head(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(kFirstRow));
  EXPECT_TRUE(testing::same_lines(
      testing::chart_heading_lines(
          "                      Lottery Data Base HIT SEQUENCE CHART",
          "                      ====================================",
          {"    ________________________ 25 DRAWING PERFORMANCE __________________________", "",
           "D#  25 24 23 22 21 20 19 18 17 16 15 14 13 12 11 10 09 08 07 06 05 04 03 02 01", ""}),
      head));
  const Lines box(lines.begin() + static_cast<std::ptrdiff_t>(kFirstRow) + 49, lines.end());
  EXPECT_TRUE(testing::same_lines(
      Lines{"*******************************************************************************",
            "*                           HOW TO READ THIS CHART                            *",
            "*******************************************************************************",
            "* Columns 2 thru 24  display the  HIT SEQUENCE  for each number drawn in your *",
            "* PICK 6 FROM 49 lottery game over the last 25 drawings.  The  '##'  or  'BB' *",
            "* symbols represent regular and bonus numbers (if present),in that order. The *",
            "* numbers which intersect the PICK  numbers (rows),  and the LAST 25 DRAWINGS *",
            "* (columns), represent the missed drawing(s) since the last hit.              *",
            "*******************************************************************************",
            "                  Quorvix (tm)", "\f"},
      box));
  // Never drawn in the window of 50: a rising run, 26 under "25" to 50 under "01".
  EXPECT_EQ(lines[kFirstRow],
            row(1, {"26", "27", "28", "29", "30", "31", "32", "33", "34", "35", "36", "37", "38",
                    "39", "40", "41", "42", "43", "44", "45", "46", "47", "48", "49", "50"}));
  EXPECT_EQ(lines[kFirstRow + 40], row(41, std::vector<std::string_view>(25, "##")));
}

// Drawn 3 records before the end and not since: "##" under "03", then 01, 02.
// Bonus 1 of the record before the last: "BB" when bonus numbers count, the
// run going on when they do not; a main and bonus number at once is "##".
TEST(HitSequenceChart, MarksMainAndBonusHits) {
  std::vector<Drawing> drawings = filler(60);
  drawings[57].main[0] = 3;
  drawings[58].bonus1 = 3;
  drawings[59].main[0] = 4;
  drawings[59].bonus1 = 4;
  auto tail = [](const std::string& line) { return line.substr(line.size() - 11); };
  EXPECT_EQ(tail(chart_of(drawings, "1")[kFirstRow + 2]), "47 ## BB 01");
  EXPECT_EQ(tail(chart_of(drawings, "3")[kFirstRow + 2]), "47 ## 01 02");
  EXPECT_EQ(tail(chart_of(drawings, "0")[kFirstRow + 2]), "47 ## 01 02");
  EXPECT_EQ(tail(chart_of(drawings, "2")[kFirstRow + 3]), "47 48 49 ##");
  drawings[58].bonus1 = 0;
  drawings[58].bonus2 = 3;
  EXPECT_EQ(tail(chart_of(drawings, "1")[kFirstRow + 2]), "47 ## 01 02");
  EXPECT_EQ(tail(chart_of(drawings, "2")[kFirstRow + 2]), "47 ## BB 01");
}

// D = 12: only the last 12 columns hold records, the 13 before them "00";
// the box names the drawings.
TEST(HitSequenceChart, FewerThanTwentyFiveDrawingsLeaveEmptyColumns) {
  std::vector<Drawing> drawings = filler(12);
  drawings[0].main[0] = 5;
  const Lines lines = chart_of(drawings, "0");
  EXPECT_EQ(lines[kFirstRow + 4],
            row(5, {"00", "00", "00", "00", "00", "00", "00", "00", "00", "00", "00", "00", "00",
                    "##", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11"}));
  EXPECT_EQ(lines[lines.size() - 4],
            "* (columns), represent the missed drawing(s) since the last hit.  12 DRAWINGS *");
}

TEST(HitSequenceChart, TheBoxNamesTheDrawingsBelowTwentyFour) {
  EXPECT_EQ(chart_of(filler(24), "0")[kFirstRow + 56],
            "* (columns), represent the missed drawing(s) since the last hit.              *");
  EXPECT_EQ(chart_of(filler(23), "0")[kFirstRow + 56],
            "* (columns), represent the missed drawing(s) since the last hit.  23 DRAWINGS *");
}

// The window is the latest 50 drawings: a hit before them is not in it, and
// the number's run starts with the window.
TEST(HitSequenceChart, TheWindowIsTheLatestFiftyDrawings) {
  std::vector<Drawing> drawings = filler(60);
  drawings[5].main[0] = 6;
  drawings[59].main[0] = 6;
  const std::string row6 = chart_of(drawings, "0")[kFirstRow + 5];
  EXPECT_EQ(row6.substr(row6.size() - 5), "49 ##");
  EXPECT_EQ(row6.substr(0, 7), " 6) 26 ");
}

TEST(HitSequenceChart, TheTitleSaysWhetherTheBonusNumbersCount) {
  EXPECT_EQ(chart_of(filler(30), "3")[5],
            "                      Lottery Data Base HIT SEQUENCE CHART       (NO BONUS)");
  EXPECT_EQ(chart_of(filler(30), "1")[5],
            "                      Lottery Data Base HIT SEQUENCE CHART       (WITH BONUS)");
}

}  // namespace
}  // namespace quorvix
