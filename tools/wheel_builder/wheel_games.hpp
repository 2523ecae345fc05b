#pragma once
// The games of one system in file order: for a full system every 6-subset in
// lexicographic order; for an abbreviated one the covering found by its
// search (games in lexicographic order) followed by the filling games.

#include <vector>

#include "tools/wheel_builder/build_plan.hpp"
#include "tools/wheel_builder/wheel_file_writer.hpp"

namespace quorvix::wheels {

struct WheelGames {
  std::vector<Game> games;  // empty when no covering was found
  int covering = 0;         // the first `covering` games meet the guarantee
};

WheelGames build_wheel_games(const WheelSystem& system, const BuildPlan& plan, const SearchSettings& settings);

}  // namespace quorvix::wheels
