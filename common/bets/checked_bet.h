// A saved bet ready to be checked against drawings: the bet and the games of
// its system as the system's wheel file lists them. CHECK YOUR BETS and
// `zynmenu check` both read a bet and expand it through here, so both see
// the same games in the same order.
#pragma once

#include <vector>

#include "common/bets/saved_bet.h"
#include "common/bets/wheel_file_reader.h"
#include "common/files/suite_dir.h"
#include "common/game/bet_hits.h"

namespace quorvix {

struct CheckedBet {
  SavedBet bet;
  WheelTable table;  // the wheel of the bet's system, as positions

  const WheelSystem& system() const { return *table.system; }
  // Every game of the bet, in the wheel's order: the expansion of the table
  // with the bet's numbers.
  std::vector<GameNumbers> games() const;
};

// The bet with the wheel of its system, read from the suite directory.
// Throws what read_wheel_table throws (a missing or damaged wheel file).
CheckedBet with_wheel(const SuiteDir& suite, SavedBet bet);

}  // namespace quorvix
