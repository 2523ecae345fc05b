// The chart screen ZYNNEW2 shows before each chart of the analysis menu: the
// red screen with the chart's title in its box (from the table of printed
// charts, common/ui/printed_charts.h), which ZYNNEW5 and ZYNSTAT3 draw over;
// and the screen of a chart whose data cannot be used.
#pragma once

#include "common/console/console.h"
#include "common/ui/printed_charts.h"

namespace quorvix {

// Repaints the screen red and draws the box with the chart's title.
void draw_chart_screen(Console& console, PrintedChart chart);

// The chart screen, "This Chart Cannot Be Made From Its Data Files:" and the
// way back to the menu; the error's text goes where analysis_failure_message()
// says.
void paint_chart_failure(Console& console, PrintedChart chart);

}  // namespace quorvix
