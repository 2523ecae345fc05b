#pragma once
// Brute-force coverage of a guarantee m/k: every k-subset of 1..S is tried
// against every game.

#include <cstdint>
#include <vector>

#include "tools/wheel_verifier/wheel_text.hpp"

namespace quorvix::wheel_check {

struct Guarantee {
  int match;  // m: numbers of the draw a game must hold
  int drawn;  // k: drawn numbers among the selected positions
};

// One number more must be matched: (m+1)/k while m < k, else (m+1)/(m+1).
Guarantee next_stronger(Guarantee g);

struct Coverage {
  std::int64_t covered = 0;  // k-subsets some game holds m of
  std::int64_t total = 0;    // all k-subsets of 1..S
  // The fewest leading games that already cover every k-subset; 0 if even
  // all the games leave one uncovered.
  int shortest_prefix = 0;
};

Coverage coverage_of(const std::vector<Game>& games, int positions, Guarantee g);

}  // namespace quorvix::wheel_check
