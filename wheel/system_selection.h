// The system selection screen: the twenty systems by letter, a letter typed in
// either case, a timed message for any other key, ESC back to the restart
// point.
#pragma once

#include <optional>
#include <string>

#include "common/bets/systems.h"
#include "common/console/console.h"

namespace quorvix {

struct ChosenSystem {
  const WheelSystem* system;
  std::string letter;  // as typed: "c" stays "c" (the saved bet keeps it)
};

// Shows the screen and waits for a letter; nullopt on ESC.
std::optional<ChosenSystem> choose_system(Console& console);

}  // namespace quorvix
