/*
 * Plays back a fixed list of numbers as a random source: the list is checked when a source is
 * built, then read from the front until it runs out, which throws.
 */
#include "tests/support/scripted_random.h"

#include <stdexcept>
#include <utility>

namespace quorvix::testing {

ScriptedRandom::ScriptedRandom(std::vector<double> numbers) : numbers_(std::move(numbers)) {
  for (const double u : numbers_) {
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(u >= 0.0 && u < 1.0)) {
      throw std::invalid_argument("a scripted random number must lie in [0, 1), not " +
                                  std::to_string(u));
    }
  }
}

double ScriptedRandom::uniform() {
  if (next_ == numbers_.size()) throw RandomScriptUsedUp{numbers_.size()};
  return numbers_[next_++];
}

RandomFactory scripted_random(std::vector<double> numbers) {
  // Checked once here, so that a wrong number fails where the test gives it.
  ScriptedRandom checked(numbers);
  return [numbers = std::move(numbers)]() -> std::unique_ptr<RandomSource> {
    return std::make_unique<ScriptedRandom>(numbers);
  };
}

}  // namespace quorvix::testing
