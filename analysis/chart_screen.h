// The chart screen ZYNNEW2 shows before each chart of the analysis menu (the
// red screen with the chart's title in its box, which ZYNNEW5 and ZYNSTAT3
// draw over), how each printed chart asks for the printer and tells that it
// prints, the printer-not-ready screen, and the screen of a chart whose data
// cannot be used.
#pragma once

#include <string_view>

#include "common/console/console.h"
#include "common/ui/printer_prompt.h"
#include "common/ui/printer_trap.h"
#include "common/ui/screen_text.h"

namespace quorvix {

enum class Chart { SpotTrend, SkipHit, HitSequence, Occurrence, RepeatingSets };

// Repaints the screen red and draws the box with the chart's title.
void draw_chart_screen(Console& console, Chart chart);

// How a chart ZYNNEW2 prints itself is asked for and announced.
struct ChartPrinting {
  std::string_view job;  // the print job's name
  // The bonus question's row is blanked before the prompt (the charts that ask it).
  bool blank_question_row = false;
  PrinterPrompt prompt;
  ScreenText printing;  // " Printing Spot Trend Chart....... "
};

// For the spot trend, skip and hit and hit sequence charts (std::invalid_argument
// for the two that their own programs print).
const ChartPrinting& printing_of(Chart chart);

// The printer-not-ready screen of ZYNNEW2.
const PrinterNotReadyStyle& analysis_printer_not_ready();

// The chart screen, "This Chart Cannot Be Made From Its Data Files:" and the
// way back to the menu; the error's text goes where analysis_failure_message()
// says.
void paint_chart_failure(Console& console, Chart chart);

}  // namespace quorvix
