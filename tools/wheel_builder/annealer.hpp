#pragma once
// Simulated annealing on the number of uncovered draws of an orbit design.
//
// A move takes an uncovered draw orbit, picks a movable representative that
// some image of the draw meets in m-1 positions, and swaps one position of
// the representative for a position of that draw, so the draw becomes
// covered. The move is kept when the uncovered count does not grow, and
// otherwise with probability exp(-growth / temperature).

#include <cstdint>
#include <functional>

#include "tools/wheel_builder/orbit_design.hpp"
#include "tools/wheel_builder/random.hpp"

namespace quorvix::wheels {

struct AnnealSchedule {
  double start_temperature = 1.0;
  double cooling = 0.999;          // temperature factor after each step
  int moves_per_step = 1000;
  double reheat_below = 0.05;      // back to the start temperature under this
  std::int64_t move_budget = 10'000'000;
};

// Anneals until every draw is covered (returns true), the budget is spent or
// `stop` answers true (polled once per step).
bool anneal(OrbitDesign& design, const AnnealSchedule& schedule, Random& random,
            const std::function<bool()>& stop);

}  // namespace quorvix::wheels
