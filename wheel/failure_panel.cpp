/*
 * Builds two error screens, each a paint function paired with the area where the error's text
 * goes. Nothing is drawn here until the returned paint function is called.
 */
#include "wheel/failure_panel.h"

#include "common/ui/box.h"
#include "common/ui/colours.h"
#include "common/ui/paint.h"

namespace quorvix {
namespace {

using namespace colour;

// Rows 12 to 15 lie between the panel's heading on row 11 and its key prompt on row 16, so a fifth
// line would run into the prompt.
constexpr MessageArea kPanelMessage{
    .row = 12, .column = 8, .width = 66, .lines = 4, .colours = kBlackOnWhite, .margin = 1};
constexpr MessageArea kBelowPrinterScreen{
    .row = 16, .column = 8, .width = 66, .lines = 4, .colours = kBlackOnWhite, .margin = 1};

void paint_panel(Console& console, FailureExit exit) {
  console.color(kBrightWhiteOnRed);
  blank_rows(console, 10, 17, 5, 72);
  draw_box(console, 10, 5, 17, 76);
  console.color(kYellowOnRed);
  console.put(11, 8, "PLACE YOUR BETS Cannot Use Its Data Files:");
  console.color(kBrightWhiteOnRed);
  console.put(16, 8,
              exit == FailureExit::BetMenu ? "Press ANY Key To Return To The BET MENU...."
                                           : "Press ANY Key To Return To The MAIN MENU....");
  // Column 52 is just past the longer prompt, whose 44 characters from column 8 end at 51.
  console.locate(16, 52, false);
  console.beep();
}

void paint_not_found(Console& console) {
  console.color(kBlackOnBlack);
  console.blanks(11, 25, 32);
  console.beep();
  console.color(kBlackOnWhite);
  console.put(11, 19, " Previously Stored Bet Selections NOT FOUND! ");
  console.put(13, 27, " Press ANY Key to Continue. ");
}

}  // namespace

ErrorScreen failure_panel(FailureExit exit) {
  // The exit is captured by value because the lambda outlives this call.
  return {.paint = [exit](Console& console) { paint_panel(console, exit); },
          .message = kPanelMessage};
}

ErrorScreen not_found_screen() {
  return {.paint = paint_not_found, .message = kBelowPrinterScreen};
}

}  // namespace quorvix
