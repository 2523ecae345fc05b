#pragma once
// A design invariant under a point group, held as one representative game
// per orbit of games, with the coverage of every draw orbit kept up to date.
// With the trivial group it is a plain list of games.

#include <cstdint>
#include <vector>

#include "tools/wheel_builder/cover_table.hpp"
#include "tools/wheel_builder/orbit_tables.hpp"

namespace quorvix::wheels {

struct Representative {
  int game;      // game number in the cover table
  bool movable;  // the search may change it (its orbit is then a full one)
};

class OrbitDesign {
 public:
  OrbitDesign(const CoverTable& table, const OrbitTables& orbits);

  const CoverTable& table() const { return *table_; }
  const OrbitTables& orbits() const { return *orbits_; }
  const std::vector<Representative>& representatives() const { return reps_; }

  // Draws (not orbits) that no game of the design meets in m positions.
  std::int64_t uncovered() const { return uncovered_; }
  int uncovered_orbit_count() const { return static_cast<int>(uncovered_list_.size()); }
  int uncovered_orbit(int i) const { return uncovered_list_[static_cast<std::size_t>(i)]; }

  // Whether the orbit of `game` is already one of the design's orbits.
  bool holds_orbit_of(int game) const { return in_use_[static_cast<std::size_t>(orbits_->game_canonical(game))] != 0; }
  // Whether some draw of `orbit` is met by `game` in m positions now.
  int orbit_hits(int orbit) const { return hits_[static_cast<std::size_t>(orbit)]; }

  void add(Representative rep);
  void remove(std::size_t rep);
  void replace(std::size_t rep, int game);

  // Number of games once every orbit is written out.
  int game_count() const;
  // Every game of the design, orbit by orbit.
  std::vector<int> games() const;

 private:
  void count_cover(int game, int step);

  const CoverTable* table_;
  const OrbitTables* orbits_;
  std::vector<Representative> reps_;
  std::vector<std::int32_t> hits_;            // per draw orbit
  std::vector<std::int32_t> uncovered_list_;  // draw orbits with no hit
  std::vector<std::int32_t> list_position_;   // per draw orbit, -1 if covered
  std::vector<char> in_use_;                  // per canonical game
  std::int64_t uncovered_ = 0;
};

}  // namespace quorvix::wheels
