/*
 * Keeps the coverage of a design current while games come and go. add, remove and replace all pass
 * through count_cover, which adjusts the hits per draw orbit and moves an orbit in or out of the
 * uncovered list when its hits leave or reach zero. The list and list_position_ mirror each other,
 * which lets an orbit be removed without a search.
 */
#include "tools/wheel_builder/orbit_design.hpp"

namespace quorvix::wheels {

OrbitDesign::OrbitDesign(const CoverTable& table, const OrbitTables& orbits)
    : table_(&table),
      orbits_(&orbits),
      hits_(static_cast<std::size_t>(orbits.draw_orbit_count()), 0),
      list_position_(static_cast<std::size_t>(orbits.draw_orbit_count()), -1),
      in_use_(static_cast<std::size_t>(table.games().size()), 0) {
  for (int o = 0; o < orbits.draw_orbit_count(); ++o) {
    list_position_[static_cast<std::size_t>(o)] = static_cast<std::int32_t>(uncovered_list_.size());
    uncovered_list_.push_back(o);
    uncovered_ += orbits.draw_orbit_size(o);
  }
}

// Hits count draws met, not games: a game meeting three draws of an orbit adds 3, and taking it
// out subtracts the same 3. A step of -1 is therefore valid only for a game counted before.
void OrbitDesign::count_cover(int game, int step) {
  for (const auto draw : table_->covered_by(game)) {
    const auto orbit = static_cast<std::size_t>(orbits_->draw_orbit(draw));
    const auto before = hits_[orbit];
    hits_[orbit] += step;
    if (before == 0) {
      // Newly covered: swap it out of the uncovered list.
      const auto at = static_cast<std::size_t>(list_position_[orbit]);
      const auto last = uncovered_list_.back();
      uncovered_list_[at] = last;
      list_position_[static_cast<std::size_t>(last)] = static_cast<std::int32_t>(at);
      uncovered_list_.pop_back();
      // Must come after the swap, which rewrites this entry when the orbit is itself the last in
      // the list.
      list_position_[orbit] = -1;
      uncovered_ -= orbits_->draw_orbit_size(static_cast<int>(orbit));
    } else if (hits_[orbit] == 0) {
      list_position_[orbit] = static_cast<std::int32_t>(uncovered_list_.size());
      uncovered_list_.push_back(static_cast<std::int32_t>(orbit));
      uncovered_ += orbits_->draw_orbit_size(static_cast<int>(orbit));
    }
  }
}

// The orbit must not be held yet: in_use_ has one flag per orbit, and removing one of two holders
// would clear it for both.
void OrbitDesign::add(Representative rep) {
  count_cover(rep.game, +1);
  in_use_[static_cast<std::size_t>(orbits_->game_canonical(rep.game))] = 1;
  reps_.push_back(rep);
}

// Later representatives move down one index; replace keeps indexes as they are.
void OrbitDesign::remove(std::size_t rep) {
  count_cover(reps_[rep].game, -1);
  in_use_[static_cast<std::size_t>(orbits_->game_canonical(reps_[rep].game))] = 0;
  reps_.erase(reps_.begin() + static_cast<std::ptrdiff_t>(rep));
}

void OrbitDesign::replace(std::size_t rep, int game) {
  // Adding before subtracting keeps orbits met by both games above zero, so they never leave and
  // re-enter the list.
  count_cover(game, +1);
  count_cover(reps_[rep].game, -1);
  // Cleared before the next line sets, so the flag survives when both games share an orbit.
  in_use_[static_cast<std::size_t>(orbits_->game_canonical(reps_[rep].game))] = 0;
  in_use_[static_cast<std::size_t>(orbits_->game_canonical(game))] = 1;
  reps_[rep].game = game;
}

int OrbitDesign::game_count() const {
  int count = 0;
  for (const auto& rep : reps_) count += orbits_->game_orbit_size(rep.game);
  return count;
}

std::vector<int> OrbitDesign::games() const {
  std::vector<int> all;
  for (const auto& rep : reps_) {
    for (const int g : orbits_->game_orbit(rep.game)) all.push_back(g);
  }
  return all;
}

}  // namespace quorvix::wheels
