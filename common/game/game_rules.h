// What a game setup record says about the game: the range of its numbers,
// whether it is set up at all, and which bonus numbers its drawings have.
// Every program reads these rules from the record in the same way.
#pragma once

#include <string_view>

#include "common/files/config.h"
#include "common/files/drawings.h"
#include "common/files/suite_dir.h"

namespace quorvix {

// A game's highest number N lies from kFewestGameNumbers (29) to
// kMostGameNumbers (70) (common/files/config.h); below it the game is not
// set up (a fresh installation holds 0). Tables indexed by number run 1 to 70.
bool highest_in_range(int highest);
// The highest number is at least 29: the game can be played.
bool game_is_set_up(const GameSetup& setup);
// Refuses a game that is not set up, read from the record `setup_file` of the
// suite directory: a FormatError that names the file as it lies there, its
// highest number and the way to set the game up. Every program that cannot
// work without a game says so in these words.
void require_game_set_up(const SuiteDir& suite, std::string_view setup_file,
                         const GameSetup& setup);
// A number of the game: 1 to its highest number.
bool is_game_number(const GameSetup& setup, int number);

// The bonus flag reads "Y" or "y".
bool bonus_flag_yes(const GameSetup& setup);
// The game draws bonus numbers: the flag is not "N" or "n" and the code is not "0".
bool game_has_bonus_numbers(const GameSetup& setup);
// The bonus code is "2": a second bonus number is drawn.
bool game_has_second_bonus(const GameSetup& setup);

// Which bonus positions of a drawing count, are shown or are kept.
struct BonusPositions {
  bool first = false;
  bool second = false;
  friend bool operator==(const BonusPositions&, const BonusPositions&) = default;
};
inline constexpr BonusPositions kBothBonusPositions{.first = true, .second = true};

// The bonus code a chart uses for a game whose bonus numbers the user leaves
// out of it.
inline constexpr std::string_view kBonusLeftOut = "3";

// The positions a bonus code provides: none with "0" (or kBonusLeftOut),
// otherwise bonus 1, and bonus 2 too with "2".
BonusPositions bonus_positions_of_code(std::string_view bonus_code);
// The positions of the game: those of its code, when it has bonus numbers.
BonusPositions game_bonus_positions(const GameSetup& setup);
// The drawing with 0 in each bonus position not given.
Drawing with_bonus_positions(Drawing drawing, BonusPositions positions);

// P, the numbers a drawing holds: 6 main numbers and the bonus numbers of the
// code (7 for "1", 8 for "2", 6 for any other code).
int numbers_per_drawing(std::string_view bonus_code);

}  // namespace quorvix
