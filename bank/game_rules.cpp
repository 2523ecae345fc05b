/*
 * Turns the setup's bonus flag and code into bonus positions, and zeroes the positions a drawing
 * is not to keep. game_bonus_positions and listed_bonus_positions share the rule for the code but
 * test the flag differently. A flag of "X" with code "2" gives both positions from the first and
 * none from the second.
 */
#include "bank/game_rules.h"

namespace quorvix {

bool bonus_flag_yes(const GameSetup& setup) {
  return setup.bonus_flag == "Y" || setup.bonus_flag == "y";
}

bool game_has_bonus_numbers(const GameSetup& setup) {
  return setup.bonus_flag != "N" && setup.bonus_flag != "n" && setup.bonus_code != "0";
}

bool game_has_second_bonus(const GameSetup& setup) { return setup.bonus_code == "2"; }

BonusPositions positions_of_code(const GameSetup& setup, bool flag_allows) {
  const bool bonus = flag_allows && setup.bonus_code != "0";
  return {bonus, bonus && game_has_second_bonus(setup)};
}

BonusPositions game_bonus_positions(const GameSetup& setup) {
  return positions_of_code(setup, game_has_bonus_numbers(setup));
}

BonusPositions listed_bonus_positions(const GameSetup& setup) {
  return positions_of_code(setup, bonus_flag_yes(setup));
}

Drawing with_bonus_positions(Drawing drawing, BonusPositions positions) {
  if (!positions.first) drawing.bonus1 = 0;
  if (!positions.second) drawing.bonus2 = 0;
  return drawing;
}

// Works on a copy, so the caller's setup keeps its own count.
GameSetup rewrite_header(const GameSetup& setup, int recorded) {
  GameSetup header = setup;
  header.drawings = recorded;
  return header;
}

}  // namespace quorvix
