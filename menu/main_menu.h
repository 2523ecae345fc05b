// ZYNMENU's main menu screen: the blue screen with its black panel, the boxed
// menu of five items under a highlight bar, and the product lines.
#pragma once

#include "common/console/console.h"

namespace quorvix {

enum class MainMenuItem { Bank = 1, Analysis, Bets, SystemSetup, Exit };

// Paints the screen and lets the user choose; a game not set up marks SYSTEM
// SETUP with "<-- DO THIS FIRST!". Returns with the menu's exit colours set.
MainMenuItem choose_from_main_menu(Console& console, bool game_set_up);

}  // namespace quorvix
