/*
 * Captures what print_chart_heading sends to a printer and compares it line by line, then checks
 * the title line alone through chart_title_line. The title line is built from an indent, the title
 * and, depending on the bonus code, a gap and a remark in brackets. The last test moves the two
 * notice lines by their own indents.
 */
#include "common/printer/chart_heading.h"

#include <gtest/gtest.h>

#include "tests/support/printed_lines.h"

namespace quorvix {
namespace {

using testing::Lines;
using testing::printed_lines;

TEST(ChartHeading, PrintsTheTitleBlockOfTheCharts) {
  // The row of equals signs starts at the title's indent and underlines the title alone, not the
  // bonus remark after it.
  EXPECT_TRUE(testing::same_lines(
      printed_lines([](Printer& p) {
        print_chart_heading(p, {.title = "Lottery Data Base SKIP and HIT CHART",
                                .title_indent = 22,
                                .bonus_code = "1"});
      }),
      Lines{
          "                  Quorvix (tm)",
          "",
          "                     Copyright (c) 2026 Kestrava, Inc.",
          "                        All Rights Reserved",
          "",
          "                      Lottery Data Base SKIP and HIT CHART       (WITH BONUS)",
          "                      ====================================",
      }));
}

// One heading and the exact title line it must give, blanks included.
struct TitleCase {
  const char* name;
  ChartHeading heading;
  std::string_view line;
};

class ChartTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(ChartTitle, SaysWhetherTheBonusNumbersCount) {
  EXPECT_EQ(chart_title_line(GetParam().heading), GetParam().line);
}

constexpr std::string_view kOccurrence = "Lottery Data Base OCCURRENCE CHART";
constexpr std::string_view kRepeating = "Lottery Data Base REPEATING SETS CHART";

// No code and code "0" both leave the remark out, "3" gives NO BONUS, and "1" and "2" give WITH
// BONUS. The gap before the remark is 7 blanks unless bonus_gap says otherwise, as the last case
// does with 6. Code "3" is a value for headings: read_setup refuses it in a setup record.
INSTANTIATE_TEST_SUITE_P(
    Charts, ChartTitle,
    ::testing::Values(
        TitleCase{"WithoutBonusCode",
                  {.title = "Lottery Data Base SPOT TREND CHART", .title_indent = 24},
                  "                        Lottery Data Base SPOT TREND CHART"},
        TitleCase{"GameWithoutBonus",
                  {.title = kOccurrence, .title_indent = 24, .bonus_code = "0"},
                  "                        Lottery Data Base OCCURRENCE CHART"},
        TitleCase{"LeftOut",
                  {.title = kOccurrence, .title_indent = 24, .bonus_code = "3"},
                  "                        Lottery Data Base OCCURRENCE CHART       (NO BONUS)"},
        TitleCase{"TwoBonusNumbers",
                  {.title = kOccurrence, .title_indent = 24, .bonus_code = "2"},
                  "                        Lottery Data Base OCCURRENCE CHART       (WITH BONUS)"},
        TitleCase{"SixBlanksBefore",
                  {.title = kRepeating, .title_indent = 21, .bonus_code = "1", .bonus_gap = 6},
                  "                     Lottery Data Base REPEATING SETS CHART      (WITH BONUS)"}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

TEST(ChartHeading, NoticeLinesCanStandElsewhere) {
  const Lines lines = printed_lines([](Printer& p) {
    // No title indent is given, so the underline of the one-letter title is a single sign in
    // column one.
    print_chart_heading(p, {.title = "T", .first_notice_indent = 22, .second_notice_indent = 24});
  });
  EXPECT_EQ(lines.at(2), "                      Copyright (c) 2026 Kestrava, Inc.");
  EXPECT_EQ(lines.at(3), "                        All Rights Reserved");
  EXPECT_EQ(lines.at(6), "=");
}

}  // namespace
}  // namespace quorvix
