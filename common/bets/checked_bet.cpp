#include "common/bets/checked_bet.h"

#include <utility>

namespace quorvix {

std::vector<GameNumbers> CheckedBet::games() const {
  std::vector<GameNumbers> games;
  games.reserve(table.games.size());
  expand_wheel(table, bet.numbers, [&](int, const WheelGame& numbers) {
    games.push_back(numbers);
    return true;
  });
  return games;
}

CheckedBet with_wheel(const SuiteDir& suite, SavedBet bet) {
  // The reader of a saved bet accepts only letters of wheel systems.
  WheelTable table = read_wheel_table(suite, *system_of_letter(bet.letter.at(0)));
  return {std::move(bet), std::move(table)};
}

}  // namespace quorvix
