// The game rules every program reads from a setup record, a drawing's text
// forms, and the hit counts and the average hits the charts and bets use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/game/drawing_text.h"
#include "common/game/game_rules.h"
#include "common/game/hits.h"
#include "tests/support/error_text.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

// Only what the rules under test depend on can be given; the drive and the drawing count are
// fixed.
GameSetup game(std::string flag, std::string code, int highest = 49) {
  return GameSetup{.drive = "A", .bonus_flag = flag, .bonus_code = code, .drawings = 0,
                   .highest = highest};
}

// Bonus fields left out are 0, which stands for no bonus number.
Drawing drawing(std::array<int, 6> main, int bonus1 = 0, int bonus2 = 0) {
  return Drawing{.date = "010589", .main = main, .bonus1 = bonus1, .bonus2 = bonus2};
}

// Flag and code are judged apart: of_code is what the code alone gives, of_game what is left once
// the flag is taken into account.
struct BonusCase {
  const char* flag;
  const char* code;
  bool has_bonus;
  bool second;
  BonusPositions of_code;
  BonusPositions of_game;
  int per_drawing;
};

class GameBonus : public ::testing::TestWithParam<BonusCase> {};

TEST_P(GameBonus, FollowsTheFlagAndTheCode) {
  const BonusCase& c = GetParam();
  const GameSetup setup = game(c.flag, c.code);
  EXPECT_EQ(game_has_bonus_numbers(setup), c.has_bonus);
  // The second bonus is read from the code alone: flag "n" with code "2" still gives true, while
  // game_has_bonus_numbers gives false. Code that must respect the flag needs
  // game_bonus_positions.
  EXPECT_EQ(game_has_second_bonus(setup), c.second);
  EXPECT_EQ(bonus_positions_of_code(c.code), c.of_code);
  EXPECT_EQ(game_bonus_positions(setup), c.of_game);
  // Six main numbers plus one for each position of the code, whatever the flag: 6, 7 or 8.
  EXPECT_EQ(numbers_per_drawing(c.code), c.per_drawing);
}

constexpr BonusPositions kNone{};
constexpr BonusPositions kFirst{.first = true};

INSTANTIATE_TEST_SUITE_P(
    Table, GameBonus,
    ::testing::Values(BonusCase{"N", "0", false, false, kNone, kNone, 6},
                      BonusCase{"Y", "1", true, false, kFirst, kFirst, 7},
                      BonusCase{"y", "2", true, true, kBothBonusPositions, kBothBonusPositions, 8},
                      // A flag of N leaves the game without bonus numbers whatever the code.
                      BonusCase{"n", "2", false, true, kBothBonusPositions, kNone, 8},
                      // A flag of Y with code "0" is stored as it is: no bonus numbers.
                      BonusCase{"Y", "0", false, false, kNone, kNone, 6},
                      // The charts' code for bonus numbers left out of a chart.
                      BonusCase{"Y", "3", true, false, kNone, kNone, 6}));

TEST(GameRules, TheHighestNumberLiesFrom29To70AndBelowIsNotSetUp) {
  EXPECT_FALSE(highest_in_range(28));
  EXPECT_TRUE(highest_in_range(29));
  EXPECT_TRUE(highest_in_range(70));
  EXPECT_FALSE(highest_in_range(71));
  EXPECT_FALSE(game_is_set_up(game("N", "0", 0)));
  EXPECT_FALSE(game_is_set_up(game("N", "0", 28)));
  EXPECT_TRUE(game_is_set_up(game("N", "0", 29)));
  // A game's numbers run from 1 to its highest, both ends included; 0 is out because it marks an
  // empty field.
  EXPECT_FALSE(is_game_number(game("N", "0", 49), 0));
  EXPECT_TRUE(is_game_number(game("N", "0", 49), 1));
  EXPECT_TRUE(is_game_number(game("N", "0", 49), 49));
  EXPECT_FALSE(is_game_number(game("N", "0", 49), 50));
}

// The one refusal of a game not set up: the record named as it lies in the
// suite directory, its highest number, and the way to set the game up.
TEST(GameRules, AGameNotSetUpIsRefusedInOneText) {
  testing::Scenario folder{testing::Scenario::Start::Empty};
  // The second file lies in capitals while the case asks for "setupb.zyn": the refusal must name
  // it as found. Both files are empty, so the highest number in the text comes from the GameSetup
  // passed in.
  folder.with_file("setup.zyn", "").with_file("SETUPB.ZYN", "");
  const struct {
    const char* file;
    int highest;
    std::string refusal;
  } cases[] = {
      {"setup.zyn", 0,
       "setup.zyn, line 1: the game is not set up (its highest number is 0, below 29); set it "
       "up through SYSTEM SETUP in the main menu"},
      {"setupb.zyn", 28,
       "SETUPB.ZYN, line 1: the game is not set up (its highest number is 28, below 29); set "
       "it up through SYSTEM SETUP in the main menu"},
      {"setup.zyn", 29, "no error"},
  };
  for (const auto& c : cases) {
    // error_text gives "no error" when nothing is thrown, so the accepted case, 29, fits the same
    // table.
    EXPECT_EQ(testing::error_text<FormatError>([&] {
                require_game_set_up(folder.suite(), c.file, game("N", "0", c.highest));
              }),
              c.refusal)
        << c.file << " " << c.highest;
  }
}

TEST(GameRules, BonusPositionsNotGivenAreSetToZero) {
  const Drawing d = drawing({1, 2, 3, 4, 5, 6}, 7, 8);
  EXPECT_EQ(with_bonus_positions(d, kNone), drawing({1, 2, 3, 4, 5, 6}, 0, 0));
  EXPECT_EQ(with_bonus_positions(d, kFirst), drawing({1, 2, 3, 4, 5, 6}, 7, 0));
  EXPECT_EQ(with_bonus_positions(d, kBothBonusPositions), d);
}

TEST(DrawingText, NumbersHaveTwoDigitsAndDatesTheirSlashes) {
  EXPECT_EQ(two_digits(0), "00");
  EXPECT_EQ(two_digits(7), "07");
  EXPECT_EQ(two_digits(10), "10");
  EXPECT_EQ(two_digits(70), "70");
  // Padding only: a longer number is not cut.
  EXPECT_EQ(two_digits(123), "123");
  EXPECT_EQ(date_with_slashes("010589"), "01/05/89");
  EXPECT_EQ(date_with_slashes("123100"), "12/31/00");
  // The slashes are put in even when there are no digits, so an empty date gives "//" and no
  // error.
  EXPECT_EQ(date_with_slashes(""), "//");
}

TEST(DrawingNumbers, EightFieldsOfWhichZeroMatchesNothing) {
  const Drawing d = drawing({5, 12, 23, 34, 40, 41}, 7, 0);
  EXPECT_EQ(number_fields(d), (std::array<int, 8>{5, 12, 23, 34, 40, 41, 7, 0}));
  EXPECT_TRUE(has_main_number(d, 41));
  // 7 is only a bonus number here. holds_number looks at both bonus fields by default, and its
  // third argument limits it to the positions named, so with kNone the same 7 is not found.
  EXPECT_FALSE(has_main_number(d, 7));
  EXPECT_TRUE(holds_number(d, 7));
  EXPECT_FALSE(holds_number(d, 7, kNone));
  EXPECT_FALSE(holds_number(d, 0));
  // Zero marks an empty field, so asking for 0 must fail even when the fields are all 0.
  EXPECT_FALSE(holds_number(drawing({0, 0, 0, 0, 0, 0}), 0));
  EXPECT_TRUE(holds_number(drawing({1, 2, 3, 4, 5, 6}, 0, 9), 9));
  EXPECT_FALSE(holds_number(drawing({1, 2, 3, 4, 5, 6}, 0, 9), 9, kFirst));
}

TEST(HitCounts, OneHitPerDrawingForEveryNumberInAnyOfItsEightFields) {
  const std::vector<Drawing> drawings{
      drawing({1, 2, 3, 4, 5, 6}, 7, 0),
      drawing({1, 10, 20, 30, 40, 49}, 1, 0),  // 1 twice: one hit
      drawing({2, 11, 21, 31, 41, 70}, 0, 12),
  };
  // Number 1 is in the first drawing and twice in the second, so its count is 2, not 3. The empty
  // fields holding 0 are not counted, and 71, past the highest number a game may have, gives 0.
  const HitCounts hits = count_hits(drawings);
  EXPECT_EQ(hits.drawings(), 3);
  EXPECT_EQ(hits.of(1), 2);
  EXPECT_EQ(hits.of(2), 2);
  EXPECT_EQ(hits.of(7), 1) << "a bonus number is a hit";
  EXPECT_EQ(hits.of(12), 1) << "so is a second bonus number";
  EXPECT_EQ(hits.of(70), 1);
  EXPECT_EQ(hits.of(8), 0);
  EXPECT_EQ(hits.of(0), 0);
  EXPECT_EQ(hits.of(71), 0);
}

struct AverageCase {
  const char* name;
  const char* code;
  int drawings;
  int absent_first;   // drawings with bonus 1 holding 0
  int absent_second;  // drawings with bonus 2 holding 0
  // Absent bonus numbers that count, which leaves out positions the code does not have: in CodeOne
  // all 10 drawings lack bonus 2, but only the 3 without bonus 1 count, giving (70 - 3) / 49.
  int absent;
  float average;
};

class AverageHitsOf : public ::testing::TestWithParam<AverageCase> {};

TEST_P(AverageHitsOf, IsNumbersPerDrawingTimesDrawingsLessAbsentBonusOverN) {
  const AverageCase& c = GetParam();
  AverageHits average(game("Y", c.code, 49));
  // The zeros are put in the first drawings for both positions, so they can meet in one drawing:
  // with 2 and 2 absent, the first two drawings lack both and count twice each, 4 in all.
  for (int i = 0; i < c.drawings; ++i) {
    average.add(drawing({1, 2, 3, 4, 5, 6}, i < c.absent_first ? 0 : 7,
                        i < c.absent_second ? 0 : 8));
  }
  EXPECT_EQ(average.drawings(), c.drawings);
  EXPECT_EQ(average.absent_bonus(), c.absent);
  EXPECT_FLOAT_EQ(average.value(), c.average);
}

INSTANTIATE_TEST_SUITE_P(Table, AverageHitsOf,
                         ::testing::Values(
                             // No bonus numbers: bonus fields holding 0 are not absent, 6 x T / N.
                             AverageCase{"CodeZero", "0", 49, 49, 49, 0, 6.0f},
                             AverageCase{"CodeOne", "1", 10, 3, 10, 3, (7.0f * 10 - 3) / 49},
                             // Bonus 2 recorded as 0 in 3 of 40 drawings.
                             AverageCase{"CodeTwo", "2", 40, 0, 3, 3, (8.0f * 40 - 3) / 49},
                             AverageCase{"CodeTwoBothAbsent", "2", 10, 2, 2, 4,
                                         (8.0f * 10 - 4) / 49},
                             AverageCase{"NoDrawings", "2", 0, 0, 0, 0, 0.0f}),
                         [](const auto& test_info) { return std::string(test_info.param.name); });

TEST(AverageHits, IsZeroForAGameWithoutAHighestNumber) {
  // With a highest number of 0 the formula would divide 6 by 0; the result must be 0 instead.
  AverageHits average(game("N", "0", 0));
  average.add(drawing({1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(average.value(), 0.0f);
}

}  // namespace
}  // namespace quorvix
