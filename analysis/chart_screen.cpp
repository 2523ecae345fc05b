#include "analysis/chart_screen.h"

#include <stdexcept>
#include <string>

#include "common/text/brand.h"
#include "common/ui/box.h"
#include "common/ui/colours.h"
#include "common/ui/paint.h"

namespace quorvix {
namespace {

using namespace colour;

constexpr Colours kPrintingColours{.fg = blinking(kRed), .bg = kBrightWhite};

ScreenText title_of(Chart chart) {
  switch (chart) {
    case Chart::SpotTrend:
      return {.row = 3, .column = 31, .text = " SPOT TREND CHART "};
    case Chart::SkipHit:
      return {.row = 3, .column = 31, .text = " SKIP & HIT CHART "};
    case Chart::HitSequence:
      return {.row = 3, .column = 30, .text = " HIT SEQUENCE CHART "};
    case Chart::Occurrence:
      return {.row = 3, .column = 28, .text = " NUMBER OCCURRENCE CHART "};
    case Chart::RepeatingSets:
      break;
  }
  return {.row = 3, .column = 29, .text = " REPEATING NUMBER SETS "};
}

const ChartPrinting kSpotTrend{
    .job = "spot trend",
    .prompt = {.hint = PromptHint{.colours = kBrightWhiteOnRed, .pause = 3500, .blanks = 20}},
    .printing = {.row = 12,
                 .column = 24,
                 .text = " Printing Spot Trend Chart....... ",
                 .colours = kPrintingColours},
};

const ChartPrinting kSkipHit{
    .job = "skip and hit",
    .blank_question_row = true,
    .prompt = {.hint = PromptHint{.colours = kWhiteOnRed, .pause = 6000, .blanks = 22}},
    .printing = {.row = 12,
                 .column = 25,
                 .text = " Printing Skip and Hit Chart... ",
                 .colours = kPrintingColours},
};

const ChartPrinting kHitSequence{
    .job = "hit sequence",
    .blank_question_row = true,
    .prompt = {.hint = PromptHint{.colours = kWhiteOnRed, .pause = 6000, .blanks = 22}},
    .printing = {.row = 12,
                 .column = 24,
                 .text = " Printing Hit Sequence Chart...... ",
                 .colours = kPrintingColours},
};

constexpr PrinterNotReadyStyle kNotReady{
    .bar = {.colours = {.fg = kBlue, .bg = kRed},
            .blanks = {.top = 12, .bottom = 12, .column = 20, .width = 40}},
    .message = {.row = 12, .column = 29, .text = " Printer Is Not Ready. ", .colours = kRedOnWhite},
    .prompt = {.row = 14,
               .column = 26,
               .text = " Press Any Key To Continue....",
               .colours = kRedOnWhite},
};

}  // namespace

void draw_chart_screen(Console& console, Chart chart) {
  repaint_screen(console, kYellowOnRed);
  draw_box(console, 2, 17, 4, 63);
  console.put(2, 23, kScreenNotice);
  console.put(23, 17, " " + std::string(kProductTitleMark) + " ");
  ScreenText title = title_of(chart);
  title.colours = kLightCyanOnRed;
  show_text(console, title);
}

const ChartPrinting& printing_of(Chart chart) {
  switch (chart) {
    case Chart::SpotTrend:
      return kSpotTrend;
    case Chart::SkipHit:
      return kSkipHit;
    case Chart::HitSequence:
      return kHitSequence;
    case Chart::Occurrence:
    case Chart::RepeatingSets:
      break;
  }
  throw std::invalid_argument("a chart its own program prints");
}

const PrinterNotReadyStyle& analysis_printer_not_ready() { return kNotReady; }

void paint_chart_failure(Console& console, Chart chart) {
  draw_chart_screen(console, chart);
  console.color(kBrightWhiteOnRed);
  console.put(9, 7, "This Chart Cannot Be Made From Its Data Files:");
  console.put(16, 7, "Nothing has been printed.");
  console.put(18, 7, "Press Any Key To Return To The MENU....");
  console.locate(18, 46, false);
  console.beep();
}

}  // namespace quorvix
