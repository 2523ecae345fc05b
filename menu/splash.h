// ZYNMENU's animated splash screen: two boxes drawn edge by edge, the maker,
// the blinking "PRESENTS:", the title, the slogan letter by letter, and the
// dot loop that waits for a key.
#pragma once

#include "common/console/console.h"

namespace quorvix {

// Plays the whole splash and returns once a key has ended the waiting loop.
void play_splash(Console& console);

}  // namespace quorvix
