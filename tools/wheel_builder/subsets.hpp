#pragma once
// Subsets of the wheel positions as bit masks: position p (0-based) is bit p.

#include <cstdint>
#include <vector>

namespace quorvix::wheels {

using Mask = std::uint32_t;

// Every r-element subset of `from`, in lexicographic order of their
// ascending elements.
std::vector<Mask> subsets_of(Mask from, int r);

// All r-element subsets of the points 0..n-1, numbered in lexicographic
// order, with the look-up from mask back to number.
class SubsetIndex {
 public:
  SubsetIndex(int n, int r);

  int size() const { return static_cast<int>(masks_.size()); }
  Mask mask(int i) const { return masks_[static_cast<std::size_t>(i)]; }
  // -1 when `m` is not an r-subset of 0..n-1.
  int index_of(Mask m) const { return index_[m]; }
  int points() const { return points_; }

 private:
  int points_;
  std::vector<Mask> masks_;
  std::vector<std::int32_t> index_;
};

}  // namespace quorvix::wheels
