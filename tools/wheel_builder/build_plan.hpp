#pragma once
// How the builder finds the games of each system, with the search settings
// that reach its covering.

#include "tools/wheel_builder/catalogue.hpp"
#include "tools/wheel_builder/search.hpp"

namespace quorvix::wheels {

enum class Method { every_game, shrink, orbits };

struct BuildPlan {
  Method method = Method::every_game;
  ShrinkPlan shrink;
  OrbitPlan orbits;
};

BuildPlan plan_for(const WheelSystem& system);

}  // namespace quorvix::wheels
