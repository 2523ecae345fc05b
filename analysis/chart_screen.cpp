/*
 * Draws the red screen of a chart and, for a failure, adds messages over that same screen.
 */
#include "analysis/chart_screen.h"

#include <string>

#include "common/text/brand.h"
#include "common/ui/box.h"
#include "common/ui/colours.h"
#include "common/ui/paint.h"
#include "common/ui/screen_text.h"

namespace quorvix {

void draw_chart_screen(Console& console, PrintedChart chart) {
  repaint_screen(console, kYellowOnRed);
  draw_box(console, 2, 17, 4, 63);
  // Follows the box because the notice overwrites part of its top edge on row 2.
  console.put(2, 23, kScreenNotice);
  console.put(23, 17, " " + std::string(kProductTitleMark) + " ");
  show_text(console, printed_chart_look(chart).title);
}

void paint_chart_failure(Console& console, PrintedChart chart) {
  draw_chart_screen(console, chart);
  console.color(kBrightWhiteOnRed);
  console.put(9, 7, "This Chart Cannot Be Made From Its Data Files:");
  console.put(16, 7, "Nothing has been printed.");
  console.put(18, 7, "Press Any Key To Return To The MENU....");
  // Column 46 is just past the prompt: 39 characters starting at column 7.
  console.locate(18, 46, false);
  console.beep();
}

}  // namespace quorvix
