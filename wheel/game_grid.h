// The game grid of the bet screen: the games of a wheel in three columns of
// twelve rows (rows 10 to 21), 36 to a page, with a key between pages. A
// system of at most 12 games takes the middle column alone, and one of fewer
// than 12 starts one row lower. CHECK YOUR BETS places its games the same way
// in colours of its own: the style gives the page prompt, the heading and how
// a game is painted.
#pragma once

#include <functional>

#include "common/bets/wheel_file_reader.h"
#include "common/console/console.h"
#include "common/ui/screen_text.h"

namespace quorvix {

struct GridStyle {
  ScreenText page_prompt;  // before games 37, 73, 109, 145 and 181
  Colours page_blanks;     // rows 10 to 22 are blanked in these after the key
  ScreenText heading;      // written with every game
  // Paints game `game` with its numbers from (row, column).
  std::function<void(Console&, int row, int column, int game, const WheelGame&)> paint_game;
};

// The bet screen's grid: "GAME#" and the game number, then the six numbers
// in red, 26 columns a game.
GridStyle bet_grid_style();

class GameGrid {
 public:
  // A grid for a system of `game_count` games.
  GameGrid(Console& console, int game_count, GridStyle style = bet_grid_style());

  // Places the next game. False when the user pressed ESC at a page break:
  // the showing is abandoned.
  bool place(int game, const WheelGame& numbers);
  // place() as the expansion's sink.
  GameSink sink() {
    return [this](int game, const WheelGame& numbers) { return place(game, numbers); };
  }

 private:
  int column_of(int counter) const;
  bool page_break();

  Console& console_;
  int game_count_;
  GridStyle style_;
  int counter_ = 0;  // games placed
  int row_ = 0;      // 1 to 12
  bool row_bumped_ = false;
};

}  // namespace quorvix
