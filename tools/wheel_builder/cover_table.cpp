#include "tools/wheel_builder/cover_table.hpp"

#include <algorithm>

namespace quorvix::wheels {

CoverTable::CoverTable(int positions, int match, int drawn)
    : match_(match), drawn_(drawn), games_(positions, kGameSize), draws_(positions, drawn) {
  const Mask all = (Mask{1} << positions) - 1;
  offsets_.reserve(static_cast<std::size_t>(games_.size()) + 1);
  offsets_.push_back(0);
  for (int g = 0; g < games_.size(); ++g) {
    const Mask game = games_.mask(g);
    // A draw meets the game in exactly j positions: j from the game, the
    // rest from outside it.
    for (int j = match; j <= std::min(kGameSize, drawn); ++j) {
      const auto outside = subsets_of(all & ~game, drawn - j);
      for (const Mask inside : subsets_of(game, j)) {
        for (const Mask rest : outside) covered_.push_back(draws_.index_of(inside | rest));
      }
    }
    offsets_.push_back(static_cast<std::int64_t>(covered_.size()));
  }
}

}  // namespace quorvix::wheels
