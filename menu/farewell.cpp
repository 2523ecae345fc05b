#include "menu/farewell.h"

#include "common/ui/colours.h"
#include "common/ui/paint.h"

namespace quorvix {

void play_farewell(Console& console) {
  // Backgrounds black to cyan, and within each the foregrounds blue to red.
  for (int background = colour::kBlack; background <= colour::kCyan; ++background) {
    for (int foreground = colour::kBlue; foreground <= colour::kRed; ++foreground) {
      console.color(foreground, background);
      console.cls();
      if (foreground == colour::kBlue || foreground == colour::kRed) {
        console.put(12, 26, "We Want YOU to be a WINNER!!");
      }
      console.pause(1250);
    }
  }
  console.locate(1, 1);
  repaint_screen(console, kBrightWhiteOnBlack);
}

}  // namespace quorvix
