// The bank screen: the frame with its title, the summary band of the
// database (size, game, last recorded drawing) and the menu of the four
// actions.
#pragma once

#include "common/console/console.h"
#include "common/files/config.h"
#include "common/files/drawings.h"

namespace quorvix {

enum class BankItem { Add = 1, Update = 2, Delete = 3, Return = 4 };

// Clears the screen in 14 on 6 and draws the frame, the titles and the
// summary band. `last` is the last drawing of the file (an empty date and
// zeros when the file holds none).
void draw_bank_screen(Console& console, int database_size, const Drawing& last,
                      const GameSetup& setup);

// Blanks the menu panel, draws the arrow hint and runs the highlight-bar
// menu; returns the item chosen.
BankItem run_bank_menu(Console& console);

}  // namespace quorvix
