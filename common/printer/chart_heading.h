// The heading the printed charts open with: the product title line, an empty
// line, the two notice lines, an empty line, the chart title (with whether
// the chart counts the bonus numbers, where it says so) and its underline of
// "=" as long as the title:
//
//                     Quorvix (tm)
//
//                        Copyright (c) 2026 Kestrava, Inc.
//                           All Rights Reserved
//
//                         Lottery Data Base SKIP and HIT CHART       (WITH BONUS)
//                         ====================================
//
//   print_chart_heading(printer, {.title = "Lottery Data Base SKIP and HIT CHART",
//                                 .title_indent = 22, .bonus_code = chart_bonus_code});
//   print_chart_heading(printer, {.title = "Lottery Data Base REPEATING SETS CHART",
//                                 .title_indent = 21, .bonus_code = code, .bonus_gap = 6});
//
// What follows the underline (an empty line, the chart's own header) is the
// chart's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/printer/printer.h"

namespace quorvix {

// The notice lines stand 21 and 24 blanks in unless a printout says otherwise.
inline constexpr int kFirstNoticeIndent = 21;
inline constexpr int kSecondNoticeIndent = 24;

struct ChartHeading {
  std::string_view title;  // "Lottery Data Base SPOT TREND CHART"
  int title_indent = 0;    // blanks before the title and before its underline
  // The chart bonus code ("0", "1", "2", or "3" when the user left the bonus
  // numbers out), for a title that tells whether they count; unset: a title
  // without it.
  std::optional<std::string_view> bonus_code{};
  int bonus_gap = 7;  // blanks between the title and "(WITH BONUS)" / "(NO BONUS)"
  int first_notice_indent = kFirstNoticeIndent;
  int second_notice_indent = kSecondNoticeIndent;
};

// What a chart's title adds for its bonus code: nothing for "0" (the game has
// none), "(NO BONUS)" for "3" (left out), "(WITH BONUS)" for "1" and "2".
std::string_view bonus_suffix(std::string_view chart_bonus_code);

// The title line: the indent, the title, and the gap and suffix when the
// bonus code gives one.
std::string chart_title_line(const ChartHeading& heading);

// The seven lines of the heading, from the product title to the underline.
void print_chart_heading(Printer& printer, const ChartHeading& heading);

// The edge of the 79-character explanation box most charts end with.
inline constexpr std::string_view kExplanationBoxEdge =
    "*******************************************************************************";

// The box's first three lines: its edge, "HOW TO READ THIS CHART" between
// asterisks, its edge again.
void print_explanation_box_top(Printer& printer);

}  // namespace quorvix
