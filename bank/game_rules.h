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
// The positions the bonus code provides where `flag_allows` lets the game have
// bonus numbers at all: none with code "0", the second only with code "2".
BonusPositions positions_of_code(const GameSetup& setup, bool flag_allows);
// The positions of the game as the number entry asks them and the delete
// screen keeps them: the flag is not "N" or "n".
BonusPositions game_bonus_positions(const GameSetup& setup);
// The positions the list of added drawings shows: the flag reads "Y" or "y".
BonusPositions listed_bonus_positions(const GameSetup& setup);
// The drawing with 0 in each bonus position not provided.
Drawing with_bonus_positions(Drawing drawing, BonusPositions positions);

// A fresh header from the configuration; `recorded` replaces its count of
// recorded drawings.
GameSetup rewrite_header(const GameSetup& setup, int recorded);

}  // namespace quorvix
