/*
 * Paints the fixed screens around the analysis menu and supplies the menu and the error area
 * placed on them. Two paths lead to the menu: a full repaint of the frame, or two rows blanked on
 * a screen left standing; both end in light cyan on black. The coordinates here depend on each
 * other, so moving the box, panel or headings means moving the menu or message area too.
 */
#include "analysis/analysis_frame.h"

#include <string>
#include <vector>

#include "common/console/glyphs.h"
#include "common/text/brand.h"
#include "common/ui/box.h"
#include "common/ui/colours.h"
#include "common/ui/paint.h"
#include "common/ui/screen_text.h"

namespace quorvix {
namespace {

using namespace colour;

constexpr Colours kCyanOnCyan{.fg = kCyan, .bg = kCyan};
constexpr Colours kLightCyanOnCyan{.fg = kLightCyan, .bg = kCyan};
constexpr Colours kBlueOnCyan{.fg = kBlue, .bg = kCyan};

// 29 characters from column 26 end at column 54, centred between the box sides at columns 20 and
// 60.
constexpr ScreenText kTitle{
    .row = 4, .column = 26, .text = " SEARCHING HIGH AND LOW..... ", .colours = kBlueOnWhite};

// The order must match AnalysisItem, because the chosen position, counted from 1, is cast to that
// enum.
const std::vector<std::string> kItems = {
    " SCREEN TREND CHART ",    " SPOT TREND CHART ",        " NUMBER STATISTICS ",
    " SKIP & HIT CHART ",      " HIT SEQUENCE CHART ",      " NUMBER OCCURRENCE CHART ",
    " REPEATING NUMBER SETS ", " LIST DATA BASE DRAWINGS ", " RETURN TO MAIN MENU ",
};

void draw_product_title(Console& console) {
  console.color(kBlueOnCyan);
  console.put(23, 18, kProductTitleMark);
}

}  // namespace

void show_loading_line(Console& console) {
  console.color(kCyanOnCyan);
  console.cls();
  console.color(kRedOnCyan);
  console.put(22, 2, "Loading Menu.....");
}

void remove_sort_message(Console& console) {
  console.color(kLightCyanOnCyan);
  console.blanks(21, 15, 54);
  console.blanks(22, 15, 54);
  console.color(kLightCyanOnBlack);
}

void draw_analysis_frame(Console& console) {
  repaint_screen(console, kRedOnCyan);
  draw_box(console, 2, 20, 18, 60);
  draw_box_divider(console, 6, 20, 60);
  console.color(kBlackOnBlack);
  blank_rows(console, 7, 17, 22, 37);
  console.color(kYellowOnBlack);
  // Written after the panel is blanked, since row 7 belongs to the panel and blanking would erase
  // the arrow.
  console.put(7, 57, std::string(1, glyph::kUpDownArrow));
  console.color(kRedOnCyan);
  console.put(2, 22, kScreenNotice);
  show_text(console, kTitle);
  draw_product_title(console);
  console.color(kLightCyanOnBlack);
}

HighlightMenu analysis_menu(Console& console) {
  return HighlightMenu(console,
                       {.column = 27,
                        .first_row = 8,
                        .spacing = 1,
                        .marker = glyph::kSquare,
                        .selected = kBlackOnWhite,
                        .normal = kLightCyanOnBlack,
                        .exit = kBlackOnCyan},
                       kItems, 1);
}

void paint_analysis_failure(Console& console) {
  repaint_screen(console, kRedOnCyan);
  // The bottom edge takes row 6, where the full frame has its divider, so the shared title on row
  // 4 fits both.
  draw_box(console, 2, 20, 6, 60);
  console.put(2, 22, kScreenNotice);
  show_text(console, kTitle);
  draw_product_title(console);
  console.color(kBlueOnCyan);
  console.put(9, 7, "SEARCHING HIGH and LOW Cannot Use Its Data Files:");
  console.put(18, 7, "Press Any Key To Return To The MAIN MENU....");
  console.locate(18, 51, false);
  console.beep();
}

// Rows 11 to 14 lie between the heading on row 9 and the lower lines of both failure screens.
MessageArea analysis_failure_message() {
  return {.row = 11, .column = 8, .width = 64, .lines = 4, .colours = kBlackOnWhite, .margin = 1};
}

}  // namespace quorvix
