// The repeating sets search written as the chart's loop reads, one drawing
// visit at a time: for every x < y < z (and every pair (x, N), with no third
// number, as z = N + 1), the pair and triple counts recounted over all the
// drawings, the pair emitted in its first z pass, the triple after it. It is
// the measure the fast search (charts/repeating_sets/repeating_sets.h) is tested and
// timed against; `visit` is called on every visit (x, y, z, d from 1), where
// the chart polls the keyboard and shows its progress line.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include "charts/repeating_sets/repeating_sets.h"
#include "common/files/drawings.h"
#include "common/game/hits.h"

namespace quorvix::testing {

struct NoVisit {
  void operator()(int, int, int, int) const {}
};

template <typename Visit = NoVisit>
std::vector<RepeatingSet> literal_repeating_sets(std::span<const Drawing> drawings, int highest,
                                                 BonusPositions compared, Visit visit = {}) {
  std::vector<RepeatingSet> sets;
  std::pair<int, int> last_printed_pair{0, 0};
  for (int x = 1; x <= highest; ++x) {
    for (int y = x + 1; y <= highest; ++y) {
      // z = N + 1 stands for no third number: taken only when y = N.
      const int first_z = y + 1;
      const int last_z = y == highest ? highest + 1 : highest;
      for (int z = first_z; z <= last_z; ++z) {
        int pair = 0;
        int triple = 0;
        for (int d = 0; d < static_cast<int>(drawings.size()); ++d) {
          visit(x, y, z, d + 1);
          const Drawing& drawing = drawings[static_cast<std::size_t>(d)];
          if (!holds_number(drawing, x, compared) || !holds_number(drawing, y, compared)) continue;
          ++pair;
          if (z > highest || !holds_number(drawing, z, compared)) continue;
          ++triple;
        }
        if (pair >= kFewestRepeats && last_printed_pair != std::pair{x, y}) {
          sets.push_back({.count = pair, .x = x, .y = y});
          last_printed_pair = {x, y};
        }
        if (triple >= kFewestRepeats) sets.push_back({.count = triple, .x = x, .y = y, .z = z});
      }
    }
  }
  return sets;
}

}  // namespace quorvix::testing
