// The wheel files sys1.zyn to sys19.zyn: the games of the systems B to T as
// wheel positions 1 to S, six to a game, in the suite's file form. A system's
// file is read from its start every time its games are shown, printed or
// checked: the first G games, each checked, are the system's; what follows
// them is not read. The expansion places the selected number SEL(p) on each
// position p.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "common/bets/systems.h"
#include "common/files/suite_dir.h"

namespace quorvix {

// Six positions of a wheel, or the six numbers of a game.
using WheelGame = std::array<int, 6>;

struct WheelTable {
  const WheelSystem* system = nullptr;
  std::vector<WheelGame> games;  // exactly G, as positions 1 to S
};

// Reads the system's wheel file from the suite directory. Throws FileNotFound
// for a missing file and FormatError ("sys2.zyn, line 27: ...") for a file
// that ends before game G, a position that is not a whole number, lies
// outside 1 to S, or stands twice in one game.
WheelTable read_wheel_table(const SuiteDir& suite, const WheelSystem& system);

// Where the expansion hands each game: its number (from 1) and its six
// numbers. A sink returns false to abandon the expansion (ESC at a page break).
using GameSink = std::function<bool(int game, const WheelGame& numbers)>;

// Hands games 1 to G to the sink, position p of each replaced by selected[p - 1]
// (`selected` holds S numbers). False when the sink abandoned it.
bool expand_wheel(const WheelTable& table, std::span<const int> selected, const GameSink& sink);

}  // namespace quorvix
