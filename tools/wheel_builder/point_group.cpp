/*
 * Builds groups as explicit lists of point images and moves bit masks through them. Both factories
 * put the identity at element 0, which OrbitTables::game_orbit relies on to list the game itself
 * first.
 */
#include "tools/wheel_builder/point_group.hpp"

namespace quorvix::wheels {

PointGroup PointGroup::trivial(int points) {
  std::vector<int> identity(static_cast<std::size_t>(points));
  for (int p = 0; p < points; ++p) identity[static_cast<std::size_t>(p)] = p;
  return PointGroup({identity});
}

PointGroup PointGroup::rotating_blocks(int points, int length) {
  std::vector<std::vector<int>> images;
  for (int shift = 0; shift < length; ++shift) {
    std::vector<int> image(static_cast<std::size_t>(points));
    for (int p = 0; p < points; ++p) {
      const int block = p / length;
      // With length 3 and shift 1, point 5 lies in block 1 and goes to 3 + (2 + 1) % 3 = 3.
      // `points` must be a multiple of `length`, or a cut-off last block would get images beyond
      // the points.
      image[static_cast<std::size_t>(p)] = block * length + (p % length + shift) % length;
    }
    images.push_back(std::move(image));
  }
  return PointGroup(std::move(images));
}

Mask PointGroup::apply(int element, Mask m) const {
  const auto& image = images_[static_cast<std::size_t>(element)];
  Mask out = 0;
  for (std::size_t p = 0; p < image.size(); ++p) {
    if (m & (Mask{1} << p)) out |= Mask{1} << image[p];
  }
  return out;
}

}  // namespace quorvix::wheels
