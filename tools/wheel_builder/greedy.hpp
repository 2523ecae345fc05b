#pragma once
// Greedy steps: the starting design of a search, and the filling of a
// covering up to the game count of its system.

#include <vector>

#include "tools/wheel_builder/cover_table.hpp"
#include "tools/wheel_builder/orbit_design.hpp"

namespace quorvix::wheels {

// Adds `count` movable full orbits, each time the one that covers the most
// draws not yet covered (ties: the lowest game number).
void greedy_extend(OrbitDesign& design, int count);

// Appends games to `games` until it holds `total`, each time the distinct
// game that meets the most draws covered exactly once so far (then the most
// covered exactly twice, then the lowest game number): the extra tickets
// give as many draws as possible a second winning game.
std::vector<int> fill_to(const CoverTable& table, std::vector<int> games, int total);

}  // namespace quorvix::wheels
