// The charts printed from the red chart screen (the title of the chart in a
// box at its top): spot trend, skip & hit, hit sequence, number occurrence and
// repeating sets. One table holds each chart's title, the border its dialogue
// is painted with, and its print look (the printer prompt, the printing
// message, the printer-not-ready screen); the chart screen, the dialogue, the
// printout and the screen of a file the chart cannot use all take them from
// here. And the bonus question those charts ask at row 12.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/console/console.h"
#include "common/ui/colours.h"
#include "common/ui/print_job.h"
#include "common/ui/screen_text.h"

namespace quorvix {

enum class PrintedChart { SpotTrend, SkipHit, HitSequence, Occurrence, RepeatingSets };

struct PrintedChartLook {
  ScreenText title;  // at row 3, in light cyan on red
  // The border set with the colours of the bonus question, the printing
  // message and the printer-not-ready bar; none leaves the border as it is.
  std::optional<int> border;
  PrintLook print;
};

namespace printed_chart_table {

// A row of the table: what differs from one chart to another.
struct Row {
  PrintedChart chart;
  int title_column = 1;
  std::string_view title;
  std::optional<int> border{};
  std::string_view job;
  PromptHint hint{};  // "(Press ESC To EXIT)"
  // The border of " Loading Printer Memory now.... "; none leaves it as it is.
  std::optional<int> loading_border{};
  int printing_column = 24;
  std::string_view printing;
  // The note after the printout: on the printing message's row unless given.
  std::optional<int> note_row{};
  Colours not_ready_message = kRedOnWhite;  // " Printer Is Not Ready. "
};

inline constexpr std::array<Row, 5> kRows{{
    {.chart = PrintedChart::SpotTrend,
     .title_column = 31,
     .title = " SPOT TREND CHART ",
     .job = "spot trend",
     .hint = {.colours = kBrightWhiteOnRed, .pause = 3500, .blanks = 20},
     .printing = " Printing Spot Trend Chart....... "},
    {.chart = PrintedChart::SkipHit,
     .title_column = 31,
     .title = " SKIP & HIT CHART ",
     .job = "skip and hit",
     .hint = {.colours = kWhiteOnRed, .pause = 6000, .blanks = 22},
     .printing_column = 25,
     .printing = " Printing Skip and Hit Chart... "},
    {.chart = PrintedChart::HitSequence,
     .title_column = 30,
     .title = " HIT SEQUENCE CHART ",
     .job = "hit sequence",
     .hint = {.colours = kWhiteOnRed, .pause = 6000, .blanks = 22},
     .printing = " Printing Hit Sequence Chart...... "},
    {.chart = PrintedChart::Occurrence,
     .title_column = 28,
     .title = " NUMBER OCCURRENCE CHART ",
     .border = colour::kRed,
     .job = "number occurrence",
     .hint = {.colours = kWhiteOnRed, .pause = 6000, .blanks = 23},
     .loading_border = colour::kBrown,
     .printing = " Printing Occurrence Chart........ "},
    // Its ESC hint stays on the screen while the chart prints. The search's
    // progress panel (rows 10 to 17) covers the printing message and stays
    // in view with its last figures under the note, on the free rows 19 and 20.
    {.chart = PrintedChart::RepeatingSets,
     .title_column = 29,
     .title = " REPEATING NUMBER SETS ",
     .border = colour::kRed,
     .job = "repeating sets",
     .hint = {.colours = kWhiteOnRed},
     .loading_border = colour::kBrown,
     .printing = " Printing Repeating Sets Chart... ",
     .note_row = 19,
     .not_ready_message = {.fg = colour::kRed, .bg = colour::kBrightWhite}},
}};

// One row per chart, in the order of PrintedChart.
constexpr bool rows_in_chart_order() {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (static_cast<std::size_t>(kRows[i].chart) != i) return false;
  }
  return true;
}
static_assert(rows_in_chart_order());

// What every chart shares: the title at row 3; the prompt's texts at rows 11
// and 13 and the loading message at (12, 25) in blue on bright white for 3500
// steps; the printing message in blinking red on bright white at row 12, and
// the note after the printout in its place (rows 12 and 13, the prompt's rows
// blanked before); a blue-on-red bar of 40 blanks at (12, 20) under " Printer
// Is Not Ready. " at (12, 29), the key's line at (14, 26) in red on white and
// the reason on rows 16 to 19.
constexpr PrintedChartLook look_of(const Row& row) {
  return {
      .title = {.row = 3, .column = row.title_column, .text = row.title, .colours = kLightCyanOnRed},
      .border = row.border,
      .print = {
          .job = row.job,
          .prompt = {.hint = row.hint,
                     .loading = LoadingMessage{.text = {.row = 12,
                                                        .column = 25,
                                                        .text = " Loading Printer Memory now.... ",
                                                        .colours = kBlueOnBrightWhite,
                                                        .border = row.loading_border}}},
          .printing = {.row = 12,
                       .column = row.printing_column,
                       .text = row.printing,
                       .colours = {.fg = colour::blinking(colour::kRed), .bg = colour::kBrightWhite},
                       .border = row.border},
          .printing_shown = PrintingShown::AtJobStart,
          .note_row = row.note_row,
          .not_ready = {.bar = {.colours = {.fg = colour::kBlue, .bg = colour::kRed},
                                .border = row.border,
                                .blanks = {.top = 12, .bottom = 12, .column = 20, .width = 40}},
                        .message = {.row = 12,
                                    .column = 29,
                                    .text = " Printer Is Not Ready. ",
                                    .colours = row.not_ready_message},
                        .prompt = {.row = 14,
                                   .column = 26,
                                   .text = " Press Any Key To Continue....",
                                   .colours = kRedOnWhite}}}};
}

}  // namespace printed_chart_table

constexpr PrintedChartLook printed_chart_look(PrintedChart chart) {
  return printed_chart_table::look_of(printed_chart_table::kRows[static_cast<std::size_t>(chart)]);
}

// The bonus question at row 12 on the chart's border (not asked for a game
// without bonus numbers), then its row blanked in bright white on red: the
// chart bonus code, or nullopt for ESC.
std::optional<std::string> ask_printed_chart_bonus(Console& console, PrintedChart chart,
                                                   std::string_view game_bonus_code);

}  // namespace quorvix
