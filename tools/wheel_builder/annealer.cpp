/*
 * Repairs an orbit design by random one-position swaps until no draw is left uncovered. anneal
 * asks propose for a move aimed at a random uncovered draw orbit, applies it straight to the
 * design, reads the new uncovered count and undoes the move when the temperature test turns it
 * down. No best design is kept aside, so the caller gets the state after the last kept move.
 */
#include "tools/wheel_builder/annealer.hpp"

#include <bit>
#include <cmath>
#include <optional>
#include <vector>

namespace quorvix::wheels {

namespace {

struct Move {
  std::size_t rep;
  int game;
};

// `from` must have a bit set. The loop clears the lowest set bit until skip runs out and then
// isolates the next one: 10110 with skip 1 gives 00100.
Mask random_point(Mask from, Random& random) {
  int skip = random.below(std::popcount(from));
  for (Mask rest = from;; rest &= rest - 1) {
    if (skip-- == 0) return rest & (~rest + 1);
  }
}

// A move that makes the chosen uncovered draw covered, or at least brings a
// game one position closer to it when no game is one position short.
std::optional<Move> propose(const OrbitDesign& design, Random& random,
                            std::vector<std::pair<std::size_t, Mask>>& candidates) {
  const auto& table = design.table();
  const auto& reps = design.representatives();
  const int orbit = design.uncovered_orbit(random.below(design.uncovered_orbit_count()));
  const auto members = design.orbits().draw_orbit_members(orbit);

  candidates.clear();
  for (std::size_t r = 0; r < reps.size(); ++r) {
    if (!reps[r].movable) continue;
    const Mask game = table.games().mask(reps[r].game);
    for (const auto draw : members) {
      const Mask target = table.draws().mask(draw);
      // A game is listed once for each image it is one position short of, so a game near several
      // images is likelier to be picked.
      if (std::popcount(game & target) == table.match() - 1) candidates.emplace_back(r, target);
    }
  }
  if (candidates.empty()) {
    std::vector<std::size_t> movable;
    for (std::size_t r = 0; r < reps.size(); ++r) {
      if (reps[r].movable) movable.push_back(r);
    }
    if (movable.empty()) return std::nullopt;
    const auto r = movable[static_cast<std::size_t>(random.below(static_cast<int>(movable.size())))];
    candidates.emplace_back(r, table.draws().mask(members[static_cast<std::size_t>(random.below(static_cast<int>(members.size())))]));
  }
  const auto [r, target] = candidates[static_cast<std::size_t>(random.below(static_cast<int>(candidates.size())))];
  const Mask game = table.games().mask(reps[r].game);
  if ((target & ~game) == 0) return std::nullopt;
  const Mask in = random_point(target & ~game, random);
  const Mask out = random_point(game & ~target, random);
  const int next = table.games().index_of((game | in) & ~out);
  // The new representative must keep a full orbit and not repeat another orbit.
  if (design.orbits().game_stabilizer_size(next) != 1 || design.holds_orbit_of(next)) return std::nullopt;
  return Move{r, next};
}

}  // namespace

bool anneal(OrbitDesign& design, const AnnealSchedule& schedule, Random& random,
            const std::function<bool()>& stop) {
  std::vector<std::pair<std::size_t, Mask>> candidates;
  double temperature = schedule.start_temperature;
  std::int64_t moves = 0;
  while (design.uncovered() > 0 && moves < schedule.move_budget) {
    if (stop()) return false;
    for (int i = 0; i < schedule.moves_per_step && design.uncovered() > 0; ++i, ++moves) {
      const auto move = propose(design, random, candidates);
      // A refused proposal still counts in i and moves, so the budget ends the search even when no
      // move is possible.
      if (!move) continue;
      const auto before = design.uncovered();
      const int old_game = design.representatives()[move->rep].game;
      design.replace(move->rep, move->game);
      const auto growth = static_cast<double>(design.uncovered() - before);
      // Growth of 2 at temperature 1 is kept with probability exp(-2), about 0.135.
      if (growth > 0 && random.unit() >= std::exp(-growth / temperature)) design.replace(move->rep, old_game);
    }
    temperature *= schedule.cooling;
    // From 1.0 with cooling 0.999, the temperature first falls under 0.05 after 2995 steps.
    if (temperature < schedule.reheat_below) temperature = schedule.start_temperature;
  }
  return design.uncovered() == 0;
}

}  // namespace quorvix::wheels
