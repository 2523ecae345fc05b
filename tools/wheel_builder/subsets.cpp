/*
 * Lists subsets by recursion over ascending elements, which yields lexicographic order, and
 * numbers them for look-up in both directions.
 */
#include "tools/wheel_builder/subsets.hpp"

#include <bit>

namespace quorvix::wheels {

namespace {

void extend(const std::vector<int>& elements, std::size_t next, int left, Mask chosen,
            std::vector<Mask>& out) {
  if (left == 0) {
    out.push_back(chosen);
    return;
  }
  // Stops where too few elements would remain: with 5 elements and 3 left to choose, i ends at 2.
  for (std::size_t i = next; i + static_cast<std::size_t>(left) <= elements.size(); ++i) {
    extend(elements, i + 1, left - 1, chosen | (Mask{1} << elements[i]), out);
  }
}

}  // namespace

std::vector<Mask> subsets_of(Mask from, int r) {
  std::vector<int> elements;
  for (int p = 0; p < 32; ++p) {
    if (from & (Mask{1} << p)) elements.push_back(p);
  }
  std::vector<Mask> out;
  if (r >= 0 && static_cast<std::size_t>(r) <= elements.size()) extend(elements, 0, r, 0, out);
  return out;
}

// The look-up has an entry for every mask of n bits: n = 4, r = 2 gives 6 masks but 16 entries.
// Memory doubles with each point, and n must stay below 32, the width of Mask.
SubsetIndex::SubsetIndex(int n, int r)
    : points_(n),
      masks_(subsets_of((Mask{1} << n) - 1, r)),
      index_(std::size_t{1} << n, -1) {
  for (std::size_t i = 0; i < masks_.size(); ++i) index_[masks_[i]] = static_cast<std::int32_t>(i);
}

}  // namespace quorvix::wheels
