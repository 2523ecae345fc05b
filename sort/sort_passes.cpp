#include "sort/sort_passes.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "common/game/calendar.h"

namespace quorvix {
namespace {

// The lowest bit set in `r`: the step of a Fenwick tree.
std::size_t lowest_bit(std::size_t r) { return r & (~r + 1); }

}  // namespace

int bubble_sort_passes(std::span<const Drawing> drawings) {
  const std::size_t count = drawings.size();
  if (count < 2) return 0;
  std::vector<int> keys;
  keys.reserve(count);
  for (const Drawing& drawing : drawings) keys.push_back(date_order_key(drawing.date));
  std::vector<int> ranks = keys;
  std::sort(ranks.begin(), ranks.end());
  ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
  // How many of the drawings seen so far have each date, summed by a
  // Fenwick tree over the dates' ranks (from 1).
  std::vector<std::size_t> seen(ranks.size() + 1, 0);
  std::size_t most_later_before = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t rank = static_cast<std::size_t>(
        std::lower_bound(ranks.begin(), ranks.end(), keys[i]) - ranks.begin() + 1);
    std::size_t not_later = 0;
    for (std::size_t r = rank; r > 0; r -= lowest_bit(r)) not_later += seen[r];
    most_later_before = std::max(most_later_before, i - not_later);
    for (std::size_t r = rank; r < seen.size(); r += lowest_bit(r)) ++seen[r];
  }
  return static_cast<int>(std::min(most_later_before + 1, count - 1));
}

}  // namespace quorvix
