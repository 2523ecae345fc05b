#include "tools/wheel_builder/build_plan.hpp"

namespace quorvix::wheels {

BuildPlan plan_for(const WheelSystem& system) {
  BuildPlan plan;
  if (system.full) return plan;
  if (system.letter == 'S') {
    // 18 positions as two blocks of 9 rotated together: 42 games are 4 full
    // orbits of 9 plus 2 orbits of 3 (or 3 plus 5).
    plan.method = Method::orbits;
    plan.orbits.block_length = 9;
    plan.orbits.schedule = {.start_temperature = 20.0, .cooling = 0.995, .moves_per_step = 200,
                            .reheat_below = 0.5, .move_budget = 2'000'000};
    plan.orbits.seeds = 6;
    return plan;
  }
  plan.method = Method::shrink;
  plan.shrink.schedule = {.start_temperature = 1.0, .cooling = 0.999, .moves_per_step = 1000,
                          .reheat_below = 0.05, .move_budget = 5'000'000};
  plan.shrink.seeds = 6;
  return plan;
}

}  // namespace quorvix::wheels
