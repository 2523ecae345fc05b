#pragma once
// A permutation group on the wheel positions, listed element by element.
// Designs invariant under a group are searched as orbits of games.

#include <vector>

#include "tools/wheel_builder/subsets.hpp"

namespace quorvix::wheels {

class PointGroup {
 public:
  // Only the identity: every game is its own orbit.
  static PointGroup trivial(int points);
  // The cyclic group of order `length` rotating each run of `length`
  // consecutive positions (0..length-1, length..2*length-1, ...) at once.
  static PointGroup rotating_blocks(int points, int length);

  int order() const { return static_cast<int>(images_.size()); }
  Mask apply(int element, Mask m) const;

 private:
  explicit PointGroup(std::vector<std::vector<int>> images) : images_(std::move(images)) {}
  std::vector<std::vector<int>> images_;  // images_[element][point]
};

}  // namespace quorvix::wheels
