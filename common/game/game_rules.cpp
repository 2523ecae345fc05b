/*
 * Answers questions about a game from three fields of its setup record: highest number, bonus flag
 * and bonus code. Flag and code act together: bonus_positions_of_code reads the code alone, and
 * game_bonus_positions lets the flag rule the bonus numbers out first. The functions keep no
 * state, and the one that refuses by throwing is require_game_set_up.
 */
#include "common/game/game_rules.h"

#include <string>

#include "common/console/keys.h"
#include "common/files/file_error.h"

namespace quorvix {

bool highest_in_range(int highest) {
  return highest >= kFewestGameNumbers && highest <= kMostGameNumbers;
}

bool game_is_set_up(const GameSetup& setup) { return setup.highest >= kFewestGameNumbers; }

void require_game_set_up(const SuiteDir& suite, std::string_view setup_file,
                         const GameSetup& setup) {
  if (game_is_set_up(setup)) return;
  const std::string name = suite.file(setup_file).lexically_relative(suite.root()).string();
  throw FormatError(name + ", line 1: the game is not set up (its highest number is " +
                    std::to_string(setup.highest) + ", below " +
                    std::to_string(kFewestGameNumbers) +
                    "); set it up through SYSTEM SETUP in the main menu");
}

bool is_game_number(const GameSetup& setup, int number) {
  // While highest is 0 no number passes, since none is both at least 1 and at most 0.
  return number >= 1 && number <= setup.highest;
}

bool bonus_flag_yes(const GameSetup& setup) {
  return is_yes(setup.bonus_flag);
}

bool game_has_bonus_numbers(const GameSetup& setup) {
  // A flag that is neither yes nor no, such as a blank, still counts as drawing bonus numbers, so
  // this is not the same test as bonus_flag_yes.
  return !is_no(setup.bonus_flag) && setup.bonus_code != "0";
}

bool game_has_second_bonus(const GameSetup& setup) { return setup.bonus_code == "2"; }

BonusPositions bonus_positions_of_code(std::string_view bonus_code) {
  if (bonus_code == "0" || bonus_code == kBonusLeftOut) return {};
  return {.first = true, .second = bonus_code == "2"};
}

BonusPositions game_bonus_positions(const GameSetup& setup) {
  return game_has_bonus_numbers(setup) ? bonus_positions_of_code(setup.bonus_code)
                                       : BonusPositions{};
}

Drawing with_bonus_positions(Drawing drawing, BonusPositions positions) {
  if (!positions.first) drawing.bonus1 = 0;
  if (!positions.second) drawing.bonus2 = 0;
  return drawing;
}

int numbers_per_drawing(std::string_view bonus_code) {
  if (bonus_code == "1") return 7;
  if (bonus_code == "2") return 8;
  return 6;
}

}  // namespace quorvix
