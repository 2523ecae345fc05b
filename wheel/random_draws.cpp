/*
 * Turns uniform random numbers into whole numbers of a range by drawing until one fits, and throws
 * draws away by the clock beforehand. draw_distinct builds on draw_between, and that on
 * random_draw, so they all advance the caller's one generator. Each call made or left out
 * therefore shifts what later draws receive.
 */
#include "wheel/random_draws.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace quorvix {
namespace {

constexpr int kStirPasses = 7;
constexpr int kDrawsPerRound = 3;

}  // namespace

int random_draw(RandomSource& random) {
  return static_cast<int>(std::floor(random.uniform() * 100.0));
}

int draw_between(RandomSource& random, int low, int high) {
  // A range no draw can reach would be drawn for ever.
  if (low > high || high < 0 || low > 99) {
    throw std::invalid_argument("no draw lies from " + std::to_string(low) + " to " +
                                std::to_string(high));
  }
  for (;;) {
    const int r = random_draw(random);
    if (r >= low && r <= high) return r;
  }
}

std::vector<int> draw_distinct(RandomSource& random, int count, int highest) {
  // With more numbers asked for than exist, the loop below would run out of new ones and never
  // end.
  if (count > highest) {
    throw std::invalid_argument(std::to_string(count) + " different numbers from 1 to " +
                                std::to_string(highest) + " cannot be drawn");
  }
  std::vector<int> accepted;
  // A negative count would turn into a huge size in the cast; as 0 it gives an empty list.
  accepted.reserve(static_cast<std::size_t>(std::max(count, 0)));
  while (static_cast<int>(accepted.size()) < count) {
    const int r = draw_between(random, 1, highest);
    if (std::ranges::find(accepted, r) == accepted.end()) accepted.push_back(r);
  }
  return accepted;
}

void stir_in_passes(const Clock& clock, RandomSource& random) {
  for (int pass = 0; pass < kStirPasses; ++pass) {
    const float seconds = static_cast<float>(clock().second);
    // Single precision, as the suite computes: t lies below 2 x 60.
    const float t = static_cast<float>(random.uniform()) * seconds + seconds;
    // At second 30 a draw of 0.5 makes t 45, so 45 draws go; at second 0 none follow the first.
    const int thrown = static_cast<int>(std::floor(t));
    for (int i = 0; i < thrown; ++i) random.uniform();
  }
}

void stir_by_seconds(const Clock& clock, RandomSource& random) {
  const int seconds = clock().second;
  for (int round = 0; round < seconds; ++round) {
    // The minutes and seconds are read in every round and take no part.
    static_cast<void>(clock());
    // Second 59 throws away 59 x 3 = 177 draws, second 0 none.
    for (int i = 0; i < kDrawsPerRound; ++i) random.uniform();
  }
}

}  // namespace quorvix
