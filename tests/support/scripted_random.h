// A random source for tests: the numbers given, in order.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/suite/random.h"

namespace quorvix::testing {

// Thrown when a program draws more numbers than a test gave. Not a
// std::exception, so no program's error trap can take it for an error of its
// own: the scenario run ends with it (RunEnd::Error), and never loops for ever
// on a number drawn again and again.
struct RandomScriptUsedUp {
  std::size_t given;
};

class ScriptedRandom final : public RandomSource {
 public:
  // Throws std::invalid_argument for a number outside [0, 1).
  explicit ScriptedRandom(std::vector<double> numbers);
  double uniform() override;
  std::size_t drawn() const { return next_; }

 private:
  std::vector<double> numbers_;
  std::size_t next_ = 0;
};

// A factory for SuiteContext::make_random: each source it makes starts again
// from the first of `numbers`, as the suite's generator starts from its fixed
// state at every start of a program.
RandomFactory scripted_random(std::vector<double> numbers);

}  // namespace quorvix::testing
