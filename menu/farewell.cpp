#include "menu/farewell.h"

#include "common/ui/paint.h"

namespace quorvix {

void play_farewell(Console& console) {
  for (int background = 0; background <= 3; ++background) {
    for (int foreground = 1; foreground <= 4; ++foreground) {
      console.color(foreground, background);
      console.cls();
      if (foreground == 1 || foreground == 4) console.put(12, 26, "We Want YOU to be a WINNER!!");
      console.pause(1250);
    }
  }
  console.locate(1, 1);
  repaint_screen(console, Colours{15, 0});
}

}  // namespace quorvix
