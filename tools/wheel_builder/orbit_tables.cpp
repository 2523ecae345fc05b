/*
 * Applies every group element to every game and draw once, in the constructor, and keeps the
 * results in flat arrays that the queries then only read. Game images fill one row of `order_`
 * entries per game. Draw orbits get their members stored back to back, bounded by start offsets.
 */
#include "tools/wheel_builder/orbit_tables.hpp"

#include <algorithm>

namespace quorvix::wheels {

OrbitTables::OrbitTables(const CoverTable& table, const PointGroup& group) : order_(group.order()) {
  const auto& games = table.games();
  game_images_.resize(static_cast<std::size_t>(games.size()) * static_cast<std::size_t>(order_));
  for (int g = 0; g < games.size(); ++g) {
    for (int e = 0; e < order_; ++e) {
      game_images_[static_cast<std::size_t>(g * order_ + e)] = games.index_of(group.apply(e, games.mask(g)));
    }
  }

  const auto& draws = table.draws();
  draw_orbit_.assign(static_cast<std::size_t>(draws.size()), -1);
  orbit_start_.push_back(0);
  int orbits = 0;
  // Draws run upwards, so one still marked -1 is the least member of a new orbit.
  for (int d = 0; d < draws.size(); ++d) {
    if (draw_orbit_[static_cast<std::size_t>(d)] >= 0) continue;
    for (int e = 0; e < order_; ++e) {
      const int image = draws.index_of(group.apply(e, draws.mask(d)));
      // Elements that fix a draw repeat images, and each member must be listed once.
      if (draw_orbit_[static_cast<std::size_t>(image)] < 0) {
        draw_orbit_[static_cast<std::size_t>(image)] = orbits;
        orbit_members_.push_back(image);
      }
    }
    ++orbits;
    // The end of this orbit is the start of the next, hence one offset more than there are orbits.
    orbit_start_.push_back(static_cast<std::int32_t>(orbit_members_.size()));
  }
}

std::vector<int> OrbitTables::game_orbit(int game) const {
  std::vector<int> orbit;
  for (int e = 0; e < order_; ++e) {
    const int image = game_images_[static_cast<std::size_t>(game * order_ + e)];
    if (std::find(orbit.begin(), orbit.end(), image) == orbit.end()) orbit.push_back(image);
  }
  return orbit;
}

int OrbitTables::game_canonical(int game) const {
  int least = game;
  for (int e = 0; e < order_; ++e) least = std::min(least, static_cast<int>(game_images_[static_cast<std::size_t>(game * order_ + e)]));
  return least;
}

}  // namespace quorvix::wheels
