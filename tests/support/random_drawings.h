// Random drawing databases for the tests and benchmarks of the counts: each
// drawing six different main numbers and the bonus numbers asked for, drawn
// from the first `pool` numbers of a game of `highest` (a small pool makes
// numbers meet often), from a fixed seed, so every run sees the same drawings.
#pragma once

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "common/files/drawings.h"

namespace quorvix::testing {

struct RandomDrawings {
  int count = 100;
  int highest = 49;
  int pool = 0;                          // numbers drawn from 1 to pool; 0: the whole game
  int bonus = 0;                         // bonus numbers a drawing holds: 0, 1 or 2
  bool bonus_may_repeat_a_main = false;  // a bonus number may equal a main number
  unsigned seed = 1;
};

inline std::vector<Drawing> random_drawings(const RandomDrawings& r) {
  std::mt19937 random(r.seed);
  const int pool = r.pool > 0 ? r.pool : r.highest;
  std::vector<int> numbers(static_cast<std::size_t>(pool));
  std::iota(numbers.begin(), numbers.end(), 1);
  std::vector<Drawing> drawings;
  drawings.reserve(static_cast<std::size_t>(r.count));
  for (int k = 0; k < r.count; ++k) {
    std::shuffle(numbers.begin(), numbers.end(), random);
    Drawing d{.date = "010190"};
    std::copy_n(numbers.begin(), 6, d.main.begin());
    const auto bonus_number = [&](std::size_t place) {
      if (r.bonus_may_repeat_a_main) return numbers[random() % numbers.size()];
      return numbers[place];
    };
    if (r.bonus >= 1) d.bonus1 = bonus_number(6);
    if (r.bonus >= 2) d.bonus2 = bonus_number(7);
    drawings.push_back(d);
  }
  return drawings;
}

}  // namespace quorvix::testing
