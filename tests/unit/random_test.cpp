// The suite's random source: SplitMix64 from its fixed state, uniform numbers
// in [0, 1), and the scripted source the tests put in its place.
#include "common/suite/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <vector>

#include "tests/support/scripted_random.h"

namespace quorvix {
namespace {

TEST(SplitMix64, FromStateZeroGivesTheReferenceSequence) {
  SplitMix64 random;
  const std::vector<std::uint64_t> expected{0xE220A8397B1DCDAFULL, 0x6E789E6AA1B965F4ULL,
                                            0x06C45D188009454FULL, 0xF88BB8A8724C81ECULL};
  for (const std::uint64_t value : expected) EXPECT_EQ(random.next(), value);
}

TEST(SplitMix64, UniformNumbersAreTheTop53BitsAsAFraction) {
  // Both generators start from the same state and step together, so each fraction is compared with
  // the very bits it comes from. Shifting right by 11 leaves 53 bits, as many as a double holds
  // exactly, so no tolerance is needed, and the largest fraction is 1 - 2^-53.
  SplitMix64 bits;
  SplitMix64 fractions;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(fractions.uniform(), std::ldexp(static_cast<double>(bits.next() >> 11), -53));
  }
}

TEST(SplitMix64, EveryGeneratorTheSuiteMakesStartsFromTheSameState) {
  const auto first = make_suite_random();
  const auto second = make_suite_random();
  // Three draws from one generator must leave the other at its start, which shows that the two
  // share no state.
  for (int i = 0; i < 3; ++i) first->uniform();
  SplitMix64 fresh;
  EXPECT_EQ(second->uniform(), fresh.uniform());
  EXPECT_NE(first->uniform(), second->uniform());
}

// The draws of the bet program: floor(u * 100). Every value 0 to 99 must come,
// and never 100.
TEST(SplitMix64, DrawsOfAHundredReachEveryValueAndNoMore) {
  SplitMix64 random;
  std::set<int> seen;
  for (int i = 0; i < 5000; ++i) {
    const double u = random.uniform();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
    seen.insert(static_cast<int>(std::floor(u * 100)));
  }
  // The set is sorted and drops duplicates, so 100 whole numbers with ends 0 and 99 leave no gap.
  EXPECT_EQ(seen.size(), 100u);
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), 99);
}

TEST(ScriptedRandom, GivesItsNumbersInOrderThenRefusesToGoOn) {
  testing::ScriptedRandom random({0.5, 0.0, 0.999});
  EXPECT_EQ(random.uniform(), 0.5);
  EXPECT_EQ(random.uniform(), 0.0);
  EXPECT_EQ(random.uniform(), 0.999);
  EXPECT_THROW(random.uniform(), testing::RandomScriptUsedUp);
  // The refused fourth call does not count as a draw.
  EXPECT_EQ(random.drawn(), 3u);
}

TEST(ScriptedRandom, TakesOnlyNumbersFromZeroToBelowOne) {
  // 1.0 is the excluded end itself. NaN compares false with every number, so a check for "below 0
  // or at least 1" would let it through.
  for (const double wrong : {1.0, -0.25, 2.0, std::nan("")}) {
    EXPECT_THROW(testing::ScriptedRandom({wrong}), std::invalid_argument) << wrong;
  }
}

TEST(ScriptedRandom, EachSourceMadeStartsAgainFromTheFirstNumber) {
  const RandomFactory make = testing::scripted_random({0.25, 0.75});
  const auto first = make();
  EXPECT_EQ(first->uniform(), 0.25);
  EXPECT_EQ(first->uniform(), 0.75);
  // The first source has used both its numbers by now; a new one still begins at 0.25.
  EXPECT_EQ(make()->uniform(), 0.25);
}

}  // namespace
}  // namespace quorvix
