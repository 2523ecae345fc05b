#pragma once
// The two ways the builder finds a covering for an abbreviated system.

#include <cstdint>
#include <ostream>
#include <vector>

#include "tools/wheel_builder/annealer.hpp"
#include "tools/wheel_builder/catalogue.hpp"
#include "tools/wheel_builder/cover_table.hpp"

namespace quorvix::wheels {

struct SearchSettings {
  int threads = 6;
  std::uint64_t seed = 0;
  std::ostream* log = nullptr;
};

// Plain games: a greedy design of G games annealed to full coverage, then
// one game at a time removed (the one whose loss uncovers the fewest draws)
// and the design annealed again, down to the best known size or until no
// seed succeeds. Returns the smallest covering reached (empty if even G
// games were not enough).
struct ShrinkPlan {
  AnnealSchedule schedule;
  int seeds = 6;  // jobs tried at each size
};
std::vector<int> shrink_covering(const WheelSystem& system, const CoverTable& table, const ShrinkPlan& plan,
                                 const SearchSettings& settings);

// Designs of exactly G games invariant under the rotation of blocks of
// `block_length` positions: some orbits of games fixed by a shift are chosen
// (every choice that leaves a multiple of the group order is tried in turn)
// and the full orbits are annealed, one representative game each.
struct OrbitPlan {
  int block_length = 1;
  AnnealSchedule schedule;
  int seeds = 6;  // jobs tried per choice of fixed orbits
};
std::vector<int> orbit_covering(const WheelSystem& system, const CoverTable& table, const OrbitPlan& plan,
                                const SearchSettings& settings);

}  // namespace quorvix::wheels
