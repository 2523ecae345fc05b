// The random numbers of the suite: uniform numbers in [0, 1) from one
// generator that a program makes at its start and keeps for its run, so every
// run starts from the same state. The generator reaches the program through
// SuiteContext::make_random, which the tests replace by a scripted sequence.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace quorvix {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // The next number, uniform in [0, 1).
  virtual double uniform() = 0;
};

// SplitMix64 (Steele, Lea and Flood, 2014): a 64-bit state advanced by a fixed
// odd step and mixed into each output. The suite's generator starts from state
// 0; its first outputs are 0xE220A8397B1DCDAF, 0x6E789E6AA1B965F4, ...
class SplitMix64 final : public RandomSource {
 public:
  static constexpr std::uint64_t kSuiteStart = 0;

  explicit SplitMix64(std::uint64_t state = kSuiteStart) : state_(state) {}
  std::uint64_t next();
  // The top 53 bits of next() as a fraction: a multiple of 2^-53 below 1.
  double uniform() override;

 private:
  std::uint64_t state_;
};

using RandomFactory = std::function<std::unique_ptr<RandomSource>()>;

// The suite's generator from its fixed starting state: the default of
// SuiteContext::make_random.
std::unique_ptr<RandomSource> make_suite_random();

}  // namespace quorvix
