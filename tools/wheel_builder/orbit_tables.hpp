#pragma once
// How a point group acts on the games and draws of a cover table: the orbit
// of every draw, the members of every draw orbit, and each game's images.

#include <cstdint>
#include <span>
#include <vector>

#include "tools/wheel_builder/cover_table.hpp"
#include "tools/wheel_builder/point_group.hpp"

namespace quorvix::wheels {

class OrbitTables {
 public:
  OrbitTables(const CoverTable& table, const PointGroup& group);

  int group_order() const { return order_; }
  int draw_orbit_count() const { return static_cast<int>(orbit_start_.size()) - 1; }
  int draw_orbit(int draw) const { return draw_orbit_[static_cast<std::size_t>(draw)]; }
  int draw_orbit_size(int orbit) const {
    return orbit_start_[static_cast<std::size_t>(orbit) + 1] - orbit_start_[static_cast<std::size_t>(orbit)];
  }
  std::span<const std::int32_t> draw_orbit_members(int orbit) const {
    const auto begin = static_cast<std::size_t>(orbit_start_[static_cast<std::size_t>(orbit)]);
    return {orbit_members_.data() + begin, static_cast<std::size_t>(draw_orbit_size(orbit))};
  }

  // The distinct images of a game under the group (the game itself first).
  std::vector<int> game_orbit(int game) const;
  // The least game number in the orbit of `game`: equal for games of one orbit.
  int game_canonical(int game) const;
  int game_orbit_size(int game) const { return order_ / game_stabilizer_size(game); }
  // How many group elements map `game` onto itself (1: a full orbit).
  int game_stabilizer_size(int game) const {
    int fixing = 0;
    for (int e = 0; e < order_; ++e) fixing += game_images_[static_cast<std::size_t>(game * order_ + e)] == game;
    return fixing;
  }

 private:
  int order_;
  std::vector<std::int32_t> game_images_;  // game * order + element
  std::vector<std::int32_t> draw_orbit_;
  std::vector<std::int32_t> orbit_start_;
  std::vector<std::int32_t> orbit_members_;
};

}  // namespace quorvix::wheels
