// The repeating sets search: the same sets in the same order as the chart's
// literal loop over a table of random databases, the sets of small cases
// worked by hand, which fields count, and the progress reports (their rate,
// the state they show, stopping).
#include "charts/repeating_sets/repeating_sets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/literal_repeating_sets.h"
#include "tests/support/random_drawings.h"

namespace quorvix {
namespace {

using testing::literal_repeating_sets;
using testing::random_drawings;
using testing::RandomDrawings;

// Runs a whole search and returns its sets in the order they were emitted, which the tests compare
// as well as the content. `work` is the number of words combined between two progress reports.
std::vector<RepeatingSet> searched(const std::vector<Drawing>& drawings, int highest,
                                   BonusPositions compared, long work = kProgressWork) {
  std::vector<RepeatingSet> sets;
  RepeatingSetsSearch search(drawings, highest, compared);
  // The progress callback returns true each time, so the search must run to its end; a Stopped
  // here would mean that the list is cut short.
  const SearchEnd end = search.run([&](const RepeatingSet& set) { sets.push_back(set); },
                                   [](const SearchProgress&) { return true; }, work);
  EXPECT_EQ(end, SearchEnd::Done);
  return sets;
}

// Gives "count:x,y" for a pair and "count:x,y,z" for a triple, so (10, 20) seen twice is
// "2:10,20". Comparing such texts makes a failed expectation readable.
std::string shown(const RepeatingSet& set) {
  return std::to_string(set.count) + ":" + std::to_string(set.x) + "," + std::to_string(set.y) +
         (set.is_pair() ? "" : "," + std::to_string(set.z));
}

std::vector<std::string> shown(const std::vector<RepeatingSet>& sets) {
  std::vector<std::string> texts;
  for (const RepeatingSet& set : sets) texts.push_back(shown(set));
  return texts;
}

struct DatabaseCase {
  const char* name;
  RandomDrawings drawings;
  BonusPositions compared;
};

// Each case generates a database, gets the expected sets from the literal loop and asks the search
// for the same list. A faster search may change how it counts, but not which sets come out, their
// counts or their order.
class AgainstTheLiteralLoop : public ::testing::TestWithParam<DatabaseCase> {};

TEST_P(AgainstTheLiteralLoop, TheSameSetsInTheSameOrder) {
  const DatabaseCase& c = GetParam();
  const std::vector<Drawing> drawings = random_drawings(c.drawings);
  const std::vector<RepeatingSet> expected =
      literal_repeating_sets(drawings, c.drawings.highest, c.compared);
  // Without a single repeating set two empty lists would agree and the case would prove nothing.
  ASSERT_FALSE(expected.empty());
  // Reports every few words change nothing of what is found.
  for (long work : {kProgressWork, 1L, 7L}) {
    // An interval of 1 makes reports as frequent as the search allows, and 7 is out of step with
    // the number of words a pair takes. Both must give the same list as the default interval.
    EXPECT_EQ(shown(searched(drawings, c.drawings.highest, c.compared, work)), shown(expected))
        << "reports every " << work;
  }
}

constexpr BonusPositions kMainOnly{};

// The counts of 64 and 65 stand on either side of a word boundary, since one word covers 64
// drawings: 64 fill one word, and the 65th leaves a second word with a single bit in use. Cases
// that share a seed and differ only in the compared positions run over the same drawings, so the
// bonus fields alone make the difference.
INSTANTIATE_TEST_SUITE_P(
    RandomDatabases, AgainstTheLiteralLoop,
    ::testing::Values(
        DatabaseCase{"Fewest29", {.count = 10, .highest = 29, .seed = 1}, kBothBonusPositions},
        DatabaseCase{"SixFrom49OneBonus",
                     {.count = 100, .highest = 49, .bonus = 1, .seed = 2},
                     kBothBonusPositions},
        DatabaseCase{"SixFrom49BonusLeftOut",
                     {.count = 100, .highest = 49, .bonus = 1, .seed = 2},
                     kMainOnly},
        DatabaseCase{"OneWordExactly",
                     {.count = 64, .highest = 40, .bonus = 2, .seed = 3},
                     kBothBonusPositions},
        DatabaseCase{"OneDrawingIntoASecondWord",
                     {.count = 65, .highest = 40, .bonus = 2, .seed = 4},
                     kBothBonusPositions},
        DatabaseCase{
            "Seventy", {.count = 300, .highest = 70, .bonus = 2, .seed = 5}, kBothBonusPositions},
        // Few numbers drawn: counts far above 2, the triples of (x, N) near the end.
        DatabaseCase{"SmallPool",
                     {.count = 200, .highest = 45, .pool = 12, .bonus = 2, .seed = 6},
                     kBothBonusPositions},
        DatabaseCase{"SmallPoolMainOnly",
                     {.count = 200, .highest = 45, .pool = 12, .bonus = 2, .seed = 6},
                     kMainOnly},
        // The whole pool is the top of the game: pairs (x, N) and triples ending at N.
        DatabaseCase{
            "BonusRepeatsAMainNumber",
            {.count = 150, .highest = 30, .bonus = 2, .bonus_may_repeat_a_main = true, .seed = 7},
            kBothBonusPositions},
        DatabaseCase{"LongHistory",
                     {.count = 1500, .highest = 49, .bonus = 1, .seed = 8},
                     kBothBonusPositions}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

// Builds a drawing by hand. The date is the same for all of them, as these tests look at the
// numbers only. A bonus field left at 0 adds no number to any set.
Drawing drawing(std::array<int, 6> main, int bonus1 = 0, int bonus2 = 0) {
  return {.date = "010190", .main = main, .bonus1 = bonus1, .bonus2 = bonus2};
}

// The second drawing holds the pair as 20, 10: the order of the numbers within a drawing does not
// matter, and the set is reported with the smaller one first.
TEST(RepeatingSets, APairSeenOnceIsNotASetTwiceIs) {
  // Every other pair of these drawings stands in one of them only.
  const std::vector<Drawing> drawings{drawing({10, 20, 31, 32, 33, 34}),
                                      drawing({20, 10, 41, 42, 43, 44})};
  EXPECT_EQ(shown(searched(drawings, 44, kBothBonusPositions)),
            std::vector<std::string>{"2:10,20"});
}

// 10 and 40 stand in all three drawings, so their pair counts 3, while 20 and 30 stand in the
// first two only. The numbers 11 to 18 occur once each and add nothing. Each pair comes directly
// before its own triples, and (10, 40) has none because no z lies above 40.
TEST(RepeatingSets, APairAndItsTriplesInRisingZAndAPairWithTheHighestNumberAlone) {
  const std::vector<Drawing> drawings{drawing({10, 20, 30, 40, 11, 12}),
                                      drawing({10, 20, 30, 40, 13, 14}),
                                      drawing({10, 40, 15, 16, 17, 18})};
  const std::vector<std::string> sets = shown(searched(drawings, 40, kBothBonusPositions));
  EXPECT_EQ(sets, (std::vector<std::string>{"2:10,20", "2:10,20,30", "2:10,20,40", "2:10,30",
                                            "2:10,30,40", "3:10,40", "2:20,30", "2:20,30,40",
                                            "2:20,40", "2:30,40"}));
}

TEST(RepeatingSets, BonusFieldsCountUnlessTheyAreLeftOut) {
  // 7 stands in a main field once and in each bonus field once.
  const std::vector<Drawing> drawings{drawing({7, 21, 31, 32, 33, 34}),
                                      drawing({21, 41, 42, 43, 44, 45}, 7, 0),
                                      drawing({21, 51, 52, 53, 54, 55}, 0, 7)};
  // Returns the count of the pair (7, 21), or 0 when the search did not emit it. A pair found in
  // one drawing only is not emitted either, so it also gives 0.
  const auto has_7_21 = [](const std::vector<RepeatingSet>& sets) {
    for (const RepeatingSet& set : sets) {
      if (set.is_pair() && set.x == 7 && set.y == 21) return set.count;
    }
    return 0;
  };
  // 21 is a main number in all three drawings, so the result depends on where 7 is looked for: 3
  // with both bonus fields. With the main fields alone only the first drawing holds both numbers,
  // which is one short of a set.
  EXPECT_EQ(has_7_21(searched(drawings, 55, compared_positions("2"))), 3);
  EXPECT_EQ(has_7_21(searched(drawings, 55, compared_positions("0"))), 3)
      << "every field is compared whatever the game's code";
  EXPECT_EQ(has_7_21(searched(drawings, 55, compared_positions("3"))), 0)
      << "left out: 7 only in a bonus field does not count";
}

// The first drawing holds 7 three times and the second holds 21 twice. Counting fields instead of
// drawings would give more than 2, and a number must not pair with itself.
TEST(RepeatingSets, ANumberInAMainAndABonusFieldCountsOnce) {
  const std::vector<Drawing> drawings{drawing({7, 21, 31, 32, 33, 34}, 7, 7),
                                      drawing({7, 21, 41, 42, 43, 44}, 21, 0)};
  const std::vector<RepeatingSet> sets = searched(drawings, 44, kBothBonusPositions);
  ASSERT_EQ(shown(sets), std::vector<std::string>{"2:7,21"});
}

TEST(RepeatingSets, ReportsComeAtTheStartThenEverySoMuchWork) {
  const std::vector<Drawing> drawings = random_drawings({.count = 640, .highest = 49, .seed = 9});
  RepeatingSetsSearch search(drawings, 49, kBothBonusPositions);
  std::vector<SearchProgress> reports;
  ASSERT_EQ(search.run([](const RepeatingSet&) {},
                       [&](const SearchProgress& now) {
                         reports.push_back(now);
                         return true;
                       },
                       2000),
            SearchEnd::Done);
  // 49 numbers make 49 * 48 / 2 = 1,176 pairs, or 11,760 words at ten each. That is fewer than six
  // intervals of 2,000, so more than ten reports show that the words of the triples count as work
  // too.
  ASSERT_GT(reports.size(), 10u);
  // The first report comes before any set is looked at: it shows the smallest triple and no pair
  // found yet.
  EXPECT_EQ(reports.front().x, 1);
  EXPECT_EQ(reports.front().y, 2);
  EXPECT_EQ(reports.front().z, 3);
  EXPECT_FALSE(reports.front().last_pair);
  for (const SearchProgress& report : reports) EXPECT_EQ(report.drawings, 640);
  // A report comes before a pair, once 2,000 words more are combined: a pair
  // is ten words (640 drawings), its triples up to ten each.
  EXPECT_LT(reports.size(), 1176u / 2) << "not one a pair";
  EXPECT_GE(reports.size(), 1176u * 10 / 2000) << "the pairs' own words make as many";

  const SearchProgress& end = search.progress();
  // z stands one above y even where no triple is left, hence 50 in a game of 49.
  EXPECT_EQ(end.x, 48);
  EXPECT_EQ(end.y, 49);
  EXPECT_EQ(end.z, 50) << "the last set is the pair (N - 1, N)";
  const std::vector<RepeatingSet> sets = literal_repeating_sets(drawings, 49, kBothBonusPositions);
  RepeatingSet last_pair{};
  RepeatingSet last_triple{};
  // The conditional picks the variable to assign to, so after the loop each one holds the last set
  // of its kind in chart order.
  for (const RepeatingSet& set : sets) (set.is_pair() ? last_pair : last_triple) = set;
  EXPECT_EQ(end.last_pair, last_pair);
  EXPECT_EQ(end.last_triple, last_triple);
}

TEST(RepeatingSets, AReportShowsTheSetsFoundLastAndStoppingEndsTheSets) {
  const std::vector<Drawing> drawings = random_drawings({.count = 640, .highest = 49, .seed = 9});
  const std::vector<RepeatingSet> all = literal_repeating_sets(drawings, 49, kBothBonusPositions);
  RepeatingSetsSearch search(drawings, 49, kBothBonusPositions);
  std::vector<RepeatingSet> emitted;
  int reports = 0;
  // Both callbacks share `emitted`, so each report can be checked against exactly what was handed
  // over before it.
  const SearchEnd end = search.run([&](const RepeatingSet& set) { emitted.push_back(set); },
                                   [&](const SearchProgress& now) {
                                     // Nothing has been emitted at the first report. Later on the
                                     // optionals stay empty for a kind not yet seen, which must
                                     // match an empty field in the report.
                                     if (!emitted.empty()) {
                                       // The last pair and triple emitted so far.
                                       std::optional<RepeatingSet> pair, triple;
                                       for (const RepeatingSet& set : emitted)
                                         (set.is_pair() ? pair : triple) = set;
                                       EXPECT_EQ(now.last_pair, pair);
                                       EXPECT_EQ(now.last_triple, triple);
                                     }
                                     // Returning false asks the search to stop: the fifth report
                                     // makes 5 < 5 false, and no sixth may follow.
                                     return ++reports < 5;
                                   },
                                   2000);
  EXPECT_EQ(end, SearchEnd::Stopped);
  EXPECT_EQ(reports, 5);
  ASSERT_FALSE(emitted.empty());
  // The stop has to fall inside the chart. An empty or complete list would pass the comparison
  // below without testing anything.
  ASSERT_LT(emitted.size(), all.size());
  EXPECT_EQ(emitted,
            std::vector<RepeatingSet>(all.begin(), all.begin() + static_cast<long>(emitted.size())))
      << "what was emitted before the stop is the start of the chart";
}

}  // namespace
}  // namespace quorvix
