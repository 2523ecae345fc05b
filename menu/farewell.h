// How ZYNMENU takes leave of the user: sixteen colour frames with the slogan,
// then a plain screen.
#pragma once

#include "common/console/console.h"

namespace quorvix {

// The sixteen frames (backgrounds 0-3, foregrounds 1-4, the slogan on the
// frames with foreground 1 and 4, each held 1250 steps), then a cleared
// bright-white-on-black screen with the cursor at (1, 1).
void play_farewell(Console& console);

}  // namespace quorvix
