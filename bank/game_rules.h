// What the game setup says about a drawing's bonus numbers, and the header
// line the bank writes when it rewrites the drawing database.
#pragma once

#include "common/files/config.h"
#include "common/files/drawings.h"

namespace quorvix {

// The bonus flag reads "Y" or "y".
bool bonus_flag_yes(const GameSetup& setup);
// The game draws bonus numbers: the flag is not "N" or "n" and the code is not "0".
bool game_has_bonus_numbers(const GameSetup& setup);
// The bonus code is "2": a second bonus number is drawn.
bool game_has_second_bonus(const GameSetup& setup);

// Which bonus positions of a drawing a screen shows and keeps.
struct BonusPositions {
  bool first = false;
  bool second = false;
};
// The positions of the game: none without bonus numbers, the second only with code "2".
BonusPositions game_bonus_positions(const GameSetup& setup);
// The drawing with 0 in each bonus position not provided.
Drawing with_bonus_positions(Drawing drawing, BonusPositions positions);

// A fresh header from the configuration; `recorded` replaces its count of
// recorded drawings.
GameSetup rewrite_header(const GameSetup& setup, int recorded);

}  // namespace quorvix
