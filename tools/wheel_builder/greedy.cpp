/*
 * Chooses games one at a time by scoring every candidate against the cover counts left by the
 * earlier choices. greedy_extend works on whole orbits and reads those counts from the design,
 * which add brings up to date; fill_to works on single games and keeps its own count per draw.
 * Both scan upwards and replace the best only on a strictly higher score, which settles ties.
 */
#include "tools/wheel_builder/greedy.hpp"

#include <cstdint>
#include <tuple>

namespace quorvix::wheels {

namespace {

// Draws newly covered by the orbit of `game`, each draw orbit counted once.
std::int64_t orbit_gain(const OrbitDesign& design, int game, std::vector<int>& stamp, int mark) {
  // One game speaks for its whole orbit, since its images cover the images of the same draws.
  // Meeting two draws of an uncovered orbit of 9 and one of an uncovered orbit of 3 gains 12.
  std::int64_t gain = 0;
  for (const auto draw : design.table().covered_by(game)) {
    const int orbit = design.orbits().draw_orbit(draw);
    if (design.orbit_hits(orbit) != 0 || stamp[static_cast<std::size_t>(orbit)] == mark) continue;
    stamp[static_cast<std::size_t>(orbit)] = mark;
    gain += design.orbits().draw_orbit_size(orbit);
  }
  return gain;
}

}  // namespace

void greedy_extend(OrbitDesign& design, int count) {
  const auto& orbits = design.orbits();
  std::vector<int> stamp(static_cast<std::size_t>(orbits.draw_orbit_count()), -1);
  int mark = 0;
  for (int added = 0; added < count; ++added) {
    int best = -1;
    std::int64_t best_gain = -1;
    for (int g = 0; g < design.table().games().size(); ++g) {
      if (orbits.game_canonical(g) != g || orbits.game_stabilizer_size(g) != 1 || design.holds_orbit_of(g)) continue;
      // A fresh mark for each candidate makes older stamps stale without clearing the array.
      const auto gain = orbit_gain(design, g, stamp, mark++);
      if (gain > best_gain) {
        best_gain = gain;
        best = g;
      }
    }
    design.add({best, true});
  }
}

std::vector<int> fill_to(const CoverTable& table, std::vector<int> games, int total) {
  std::vector<int> times(static_cast<std::size_t>(table.draws().size()), 0);
  std::vector<char> chosen(static_cast<std::size_t>(table.games().size()), 0);
  const auto take = [&](int g) {
    chosen[static_cast<std::size_t>(g)] = 1;
    for (const auto draw : table.covered_by(g)) ++times[static_cast<std::size_t>(draw)];
  };
  for (const int g : games) take(g);

  while (static_cast<int>(games.size()) < total) {
    int best = -1;
    std::tuple<int, int> best_score{-1, -1};
    for (int g = 0; g < table.games().size(); ++g) {
      if (chosen[static_cast<std::size_t>(g)]) continue;
      int once = 0;
      int twice = 0;
      for (const auto draw : table.covered_by(g)) {
        once += times[static_cast<std::size_t>(draw)] == 1;
        twice += times[static_cast<std::size_t>(draw)] == 2;
      }
      // Tuples compare left to right, so (5, 0) beats (4, 9).
      const std::tuple<int, int> score{once, twice};
      if (score > best_score) {
        best_score = score;
        best = g;
      }
    }
    take(best);
    games.push_back(best);
  }
  return games;
}

}  // namespace quorvix::wheels
