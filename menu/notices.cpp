/*
 * Shows full-screen notices that each clear the screen, beep, write their texts and block until a
 * key is pressed. Only the load error hands that key back; the other two discard it.
 */
#include "menu/notices.h"

#include <string>

#include "common/text/numtext.h"
#include "common/ui/paint.h"
#include "menu/palette.h"

namespace quorvix {

using namespace palette;

void show_setup_warning(Console& console) {
  console.cls();
  console.beep();
  // Each piece carries its own colours, so one line can mix them; the plain put calls below use
  // the current colour instead.
  put_pieces(console, 12, 11,
             {{"WARNING! ", kLightRed},
              {" Lottery Date Base ", kLightGreen},
              {"MUST", kLightRed},
              {" Be Setup to Continue!....", kLightGreen}});
  put_pieces(console, 14, 11,
             {{"Choose ", kLightGreen},
              {"'SYSTEM SETUP' ", kYellow},
              {"From ", kLightGreen},
              {"MAIN MENU,", kYellow},
              {" Then Select Choice A.", kLightGreen}});
  console.color(11, 0);
  console.put(18, 26, "< Press ANY Key To Continue >");
  console.wait_key();
}

Key show_load_error(Console& console) {
  console.cls();
  console.beep();
  console.color(11, 0);
  console.put(12, 14, "Data File Not Found or Drive Specified Not Available!");
  console.put(14, 14, "Refer to REFERENCE MANUAL if You Need Assistance....");
  console.color(kYellow);
  console.put(18, 27, "Press ANY Key to Continue");
  // Returned so that the caller can tell ESC from other keys.
  return console.wait_key();
}

void show_short_database(Console& console, int drawings) {
  repaint_screen(console, kYellow);
  console.beep();
  // The literal before "Drawings" has no blank, so any space after the count comes from
  // number_text.
  console.put(
      12, 19,
      "Your Lottery Data Base Contains " + number_text(static_cast<float>(drawings)) + "Drawings");
  // The 10 is fixed text: it has to change together with kFewestForAnalysis in menu_program.cpp.
  console.put(14, 11, "You MUST Record 10 Past Drawings Before Attempting Analysis");
  console.color(15, 0);
  console.put(22, 28, "Press ANY KEY To Continue");
  console.wait_key();
}

}  // namespace quorvix
