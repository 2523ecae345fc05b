// The restart point's screen: the red screen with its boxed black menu area,
// the nine-item bet menu under a highlight bar, and the ten-drawing rule of
// the three ranked methods.
#pragma once

#include "common/console/console.h"

namespace quorvix {

enum class BetItem {
  Hot = 1,
  Due,
  Combo,
  YourOwn,
  Random,
  RollYourOwn,
  CheckBets,
  CheckWinners,
  ReturnToMainMenu,
};

// Clears the screen into the menu's red (border red too). The configuration
// is read after this and before the frame.
void paint_bet_menu_background(Console& console);

// The box with its title bar, the black menu area, the arrow hint, the
// notice, the title and the product title.
void draw_bet_menu_frame(Console& console);

// Runs the bet menu from item 1 and returns the item chosen. Items 1 to 3
// need at least ten recorded drawings (`recorded_drawings`, from setup.zyn):
// with fewer they are refused with a timed message and the menu is listed
// again with item 1 current.
BetItem choose_bet(Console& console, int recorded_drawings);

}  // namespace quorvix
