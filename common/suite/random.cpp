/*
 * Generates a repeatable sequence of numbers by stepping a counter and scrambling a copy of it.
 */
#include "common/suite/random.h"

namespace quorvix {

std::uint64_t SplitMix64::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

double SplitMix64::uniform() {
  constexpr double kTwoToMinus53 = 1.0 / 9007199254740992.0;
  // A double holds 53 significant bits, so dropping 11 makes the conversion exact.
  return static_cast<double>(next() >> 11) * kTwoToMinus53;
}

std::unique_ptr<RandomSource> make_suite_random() { return std::make_unique<SplitMix64>(); }

}  // namespace quorvix
