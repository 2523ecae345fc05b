// The repeating sets chart's printout: a set's cell (counts of 100 and more
// in full), four cells to a row with a separator under it, the page breaks
// (26 rows on the first page, 30 on every later one), the last row made up
// with one, two or three empty cells, and the heading and box around them.
#include "charts/repeating_sets/set_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/repeating_sets/repeating_sets_chart.h"
#include "tests/support/printed_lines.h"

namespace quorvix {
namespace {

using testing::Lines;
using testing::printed_lines;

TEST(SetCells, APairAndATripleInNineteenCharacters) {
  const std::vector<std::pair<RepeatingSet, std::string>> cases{
      {{.count = 2, .x = 1, .y = 2}, "| 02    01 02     |"},
      {{.count = 2, .x = 7, .y = 19, .z = 33}, "| 02    07 19 33  |"},
      {{.count = 99, .x = 48, .y = 49}, "| 99    48 49     |"},
      // Counts of three digits and more in full, a blank fewer per digit.
      {{.count = 105, .x = 20, .y = 31}, "| 105   20 31     |"},
      {{.count = 100, .x = 1, .y = 2, .z = 3}, "| 100   01 02 03  |"},
      {{.count = 1234, .x = 1, .y = 2}, "| 1234  01 02     |"},
      {{.count = 99999, .x = 1, .y = 2, .z = 70}, "| 99999 01 02 70  |"},
      // At least one blank stays: a cell of a million drawings is one longer.
      {{.count = 123456, .x = 1, .y = 2}, "| 123456 01 02     |"},
  };
  for (const auto& [set, cell] : cases) EXPECT_EQ(set_cell(set), cell);
  EXPECT_EQ(set_cell({.count = 2, .x = 1, .y = 2}).size(), 19u);
  EXPECT_EQ(set_numbers_text({.count = 2, .x = 7, .y = 19}), " 07 19 ");
  EXPECT_EQ(set_numbers_text({.count = 2, .x = 7, .y = 19, .z = 33}), " 07 19 33 ");
}

// `count` pairs (1, 2), (1, 3), ... into the rows, then the flush.
Lines rows_of(int count) {
  return printed_lines([&](Printer& p) {
    SetRows rows(p);
    for (int k = 0; k < count; ++k) rows.add({.count = 2, .x = 1 + k / 69, .y = 2 + k % 69});
    rows.flush();
  });
}

const std::string kCell12 = "| 02    01 02     |";
const std::string kCell13 = "| 02    01 03     |";
const std::string kCell14 = "| 02    01 04     |";
const std::string kCell15 = "| 02    01 05     |";
const std::string kEmpty(kEmptySetCell);

TEST(SetRows, FourCellsMakeARowWithItsSeparator) {
  EXPECT_EQ(rows_of(4),
            (Lines{" " + kCell12 + kCell13 + kCell14 + kCell15, std::string(kSetSeparator)}));
  EXPECT_EQ(rows_of(0), Lines{});
}

TEST(SetRows, TheLastRowIsMadeUpWithEmptyCellsAndHasNoSeparator) {
  EXPECT_EQ(rows_of(1), Lines{" " + kCell12 + kEmpty + kEmpty + kEmpty});
  EXPECT_EQ(rows_of(2), Lines{" " + kCell12 + kCell13 + kEmpty + kEmpty});
  EXPECT_EQ(rows_of(3), Lines{" " + kCell12 + kCell13 + kCell14 + kEmpty});
  EXPECT_EQ(rows_of(1)[0],
            " | 02    01 02     ||                 ||                 ||                 |");
  const Lines five = rows_of(5);
  ASSERT_EQ(five.size(), 3u);
  EXPECT_EQ(five[2].substr(0, 20), " | 02    01 06     |");
}

TEST(SetRows, TheFirstPageHoldsTwentySixRowsAndEveryLaterOneThirty) {
  const Lines lines = rows_of(4 * (26 + 30 + 1));
  std::vector<std::size_t> feeds;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "\f") feeds.push_back(i);
  }
  // Each row is two lines; after a form feed the header and a separator.
  ASSERT_EQ(feeds, (std::vector<std::size_t>{26 * 2, 26 * 2 + 3 + 30 * 2}));
  EXPECT_EQ(lines[feeds[0] + 1], kSetColumnHeader);
  EXPECT_EQ(lines[feeds[0] + 2], kSetSeparator);
  EXPECT_EQ(lines[feeds[0] + 3].substr(0, 2), " |");
  EXPECT_EQ(lines.back(), kSetSeparator) << "the 57th row is full: nothing waits to be flushed";
  EXPECT_EQ(lines.size(), feeds[1] + 3 + 2);
}

TEST(RepeatingSetsChart, TheHeadingByTheBonusChoiceAndTheDrawingsAnalysed) {
  const Lines lines = printed_lines([](Printer& p) { print_repeating_sets_heading(p, "3", 100); });
  EXPECT_TRUE(testing::same_lines(
      testing::chart_heading_lines(
          "                     Lottery Data Base REPEATING SETS CHART      (NO BONUS)",
          "                     ======================================",
          {"  ____________________ REPEATING SETS - LAST 100 DRAWINGS __________________", "",
           std::string(kSetColumnHeader), std::string(kSetSeparator)}),
      lines));
  const auto title = [](std::string_view code, int drawings) {
    const Lines heading =
        printed_lines([&](Printer& p) { print_repeating_sets_heading(p, code, drawings); });
    return heading[5] + "|" + heading[7];
  };
  EXPECT_EQ(title("0", 10),
            "                     Lottery Data Base REPEATING SETS CHART|"
            "  ____________________ REPEATING SETS - LAST  10 DRAWINGS __________________");
  // Drawings beyond 999 in full; the rule after them gives up the places they
  // add, so the line keeps its 76 characters.
  EXPECT_EQ(title("1", 4210),
            "                     Lottery Data Base REPEATING SETS CHART      (WITH BONUS)|"
            "  ____________________ REPEATING SETS - LAST 4210 DRAWINGS _________________");
  EXPECT_EQ(title("2", 99999),
            "                     Lottery Data Base REPEATING SETS CHART      (WITH BONUS)|"
            "  ____________________ REPEATING SETS - LAST 99999 DRAWINGS ________________");
}

TEST(RepeatingSetsChart, TheExplanationBoxAndTheClosingTitle) {
  const Lines lines = printed_lines([](Printer& p) { print_repeating_sets_explanation(p, 7); });
  const std::string edge(78, '*');
  EXPECT_TRUE(testing::same_lines(
      {edge, "*                          HOW TO READ THIS CHART                            *", edge,
       "* This chart displays two and three number REPEATING SETS  from the group of *",
       "* drawings in your data base. All pairs and triples which match at least two *",
       "* times are included in the chart. You can use this information when playing *",
       "* sets of numbers which appear frequently together.     PICK 6 from  7       *", edge,
       "                  Quorvix (tm)", "\f"},
      lines));
}

}  // namespace
}  // namespace quorvix
