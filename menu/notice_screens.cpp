#include "menu/notice_screens.h"

#include <string>

#include "common/text/numtext.h"
#include "common/ui/colours.h"
#include "common/ui/paint.h"

namespace quorvix {
namespace {

void paint_load_error(Console& console) {
  console.cls();
  console.beep();
  console.color(kLightCyanOnBlack);
  console.put(12, 14, "Data File Not Found or Drive Specified Not Available!");
  console.put(14, 14, "Refer to REFERENCE MANUAL if You Need Assistance....");
  console.color(kYellowOnBlack);
  console.put(18, 27, "Press ANY Key to Continue");
}

}  // namespace

void show_setup_warning(Console& console, int drawings) {
  console.cls();
  console.beep();
  put_pieces(console, 12, 11,
             {{"WARNING! ", kLightRedOnBlack},
              {" Lottery Date Base ", kLightGreenOnBlack},
              {"MUST", kLightRedOnBlack},
              {" Be Setup to Continue!....", kLightGreenOnBlack}});
  put_pieces(console, 14, 11,
             {{"Choose ", kLightGreenOnBlack},
              {"'SYSTEM SETUP' ", kYellowOnBlack},
              {"From ", kLightGreenOnBlack},
              {"MAIN MENU,", kYellowOnBlack},
              {" Then Select Choice A.", kLightGreenOnBlack}});
  if (drawings > 0) {
    const std::string held = "It Holds " + std::to_string(drawings) +
                             (drawings == 1 ? " Drawing" : " Drawings") + ": To Keep Them Select ";
    put_pieces(console, 16, 11,
               {{held, kLightGreenOnBlack},
                {"Choice B", kYellowOnBlack},
                {", ", kLightGreenOnBlack},
                {"NOT", kLightRedOnBlack},
                {" Choice A.", kLightGreenOnBlack}});
  }
  console.color(kLightCyanOnBlack);
  console.put(18, 26, "< Press ANY Key To Continue >");
  console.wait_key();
}

ErrorScreen load_error_screen() {
  // The error's text on row 16, between the screen's texts and its prompt,
  // in the colours of its texts: centred under them, and over the whole width
  // of the screen (less a column at either edge) where it is longer; a text
  // longer than that goes on to row 17.
  return {.paint = paint_load_error,
          .message = {.row = 16,
                      .column = 2,
                      .width = 78,
                      .lines = 2,
                      .colours = kLightCyanOnBlack,
                      .centred = true}};
}

void show_short_database(Console& console, int drawings) {
  repaint_screen(console, kYellowOnBlack);
  console.beep();
  console.put(
      12, 19,
      "Your Lottery Data Base Contains " + number_text(static_cast<float>(drawings)) + "Drawings");
  console.put(14, 11, "You MUST Record 10 Past Drawings Before Attempting Analysis");
  console.color(kBrightWhiteOnBlack);
  console.put(22, 28, "Press ANY KEY To Continue");
  console.wait_key();
}

}  // namespace quorvix
