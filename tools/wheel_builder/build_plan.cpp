#include "tools/wheel_builder/build_plan.hpp"

namespace quorvix::wheels {

namespace {

// Temperatures are in uncovered draws. Most systems shrink well from a start
// temperature of 1; the tuned exceptions were found by trying a few.
AnnealSchedule shrink_schedule(char letter) {
  AnnealSchedule schedule{.start_temperature = 1.0, .cooling = 0.999, .moves_per_step = 1000,
                          .reheat_below = 0.05, .move_budget = 5'000'000};
  switch (letter) {
    case 'M':  // each game covers only 15 of 1365 4-subsets: colder is better
      schedule.start_temperature = 0.3;
      schedule.cooling = 0.9995;
      schedule.move_budget = 20'000'000;
      break;
    case 'Q':
      schedule.cooling = 0.9995;
      schedule.move_budget = 20'000'000;
      break;
    case 'T':
      schedule.start_temperature = 2.0;
      schedule.cooling = 0.9995;
      schedule.move_budget = 10'000'000;
      break;
    default:
      break;
  }
  return schedule;
}

}  // namespace

BuildPlan plan_for(const WheelSystem& system) {
  BuildPlan plan;
  if (system.full) return plan;
  if (system.letter == 'S') {
    // Plain annealing of 42 games stalls near 90 uncovered 6-subsets. The 18
    // positions as two blocks of 9 rotated together: 42 games are 4 full
    // orbits of 9 plus 2 orbits of 3 (or 3 plus 5), far fewer choices.
    plan.method = Method::orbits;
    plan.orbits.block_length = 9;
    plan.orbits.schedule = {.start_temperature = 20.0, .cooling = 0.995, .moves_per_step = 200,
                            .reheat_below = 0.5, .move_budget = 2'000'000};
    plan.orbits.seeds = 6;
    return plan;
  }
  plan.method = Method::shrink;
  plan.shrink.schedule = shrink_schedule(system.letter);
  plan.shrink.seeds = 6;
  return plan;
}

}  // namespace quorvix::wheels
