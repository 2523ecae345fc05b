/*
 * Supplies the bank's failure display as a paint function and a message area, handed over together
 * in one ErrorScreen. paint draws the box and the fixed texts but leaves rows 11 to 14 free, and
 * the message area claims exactly those rows.
 */
#include "bank/bank_error_screen.h"

#include "bank/record_view.h"
#include "common/text/brand.h"
#include "common/ui/box.h"
#include "common/ui/colours.h"

namespace quorvix {
namespace {

using namespace colour;

constexpr Colours kFrame{.fg = kYellow, .bg = kBrown};
constexpr int kBorder = kBrown;
constexpr Colours kText{.fg = kBrightWhite, .bg = kBrown};

void paint(Console& console) {
  console.color(kFrame.fg, kFrame.bg, kBorder);
  console.cls();
  draw_box(console, 7, 5, 18, 76);
  console.put(7, 22, kNotice);
  console.color(kText);
  console.put(9, 8, "THE WINNING NUMBERS BANK Cannot Use Its Data Files:");
  console.color(kFrame);
  console.put(16, 8, "Nothing more has been written.");
  console.color(kText);
  console.put(17, 8, "Press Any Key To Return To The MAIN MENU....");
  console.put(21, 18, kProductTitleMark);
  // The prompt starts in column 8 and is 44 characters long, so column 52 is the place right after
  // it.
  console.locate(17, 52, false);
  console.beep();
}

}  // namespace

ErrorScreen bank_failure_screen() {
  return {.paint = paint,
          .message = {.row = 11,
                      .column = 8,
                      .width = 66,
                      .lines = 4,
                      .colours = kBlackOnWhite,
                      .margin = 1}};
}

}  // namespace quorvix
