// A game of a bet against a drawing: which of its numbers hit, whether it
// holds a bonus number of the game's positions, the class it wins, and the
// summary of a bet's games; and the latest drawing of a database, by date.
#include "common/game/bet_hits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/game/drawing_order.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::Scenario;

constexpr BonusPositions kNoBonus{};
constexpr BonusPositions kFirstBonus{.first = true};

// The drawing 3, 9, 14, 22, 27, 31 with the bonus numbers 40 and 44.
const Drawing kDrawn{.date = "052524", .main = {3, 9, 14, 22, 27, 31}, .bonus1 = 40, .bonus2 = 44};

struct GameCase {
  const char* name;
  GameNumbers game;
  BonusPositions bonus;
  GameHits hits;
  const char* text;
  std::optional<HitClass> won;
};

void PrintTo(const GameCase& c, std::ostream* out) { *out << c.name; }

class BetHitsGame : public ::testing::TestWithParam<GameCase> {};

TEST_P(BetHitsGame, CountsItsHitsAndItsClass) {
  const GameCase& c = GetParam();
  EXPECT_EQ(game_hits(c.game, kDrawn, c.bonus), c.hits);
  EXPECT_EQ(hits_text(c.hits), c.text);
  EXPECT_EQ(hit_class(c.hits), c.won);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BetHitsGame,
    ::testing::Values(
        GameCase{"AllSix", {31, 3, 27, 9, 22, 14}, kBothBonusPositions, {6, false}, "6",
                 HitClass::Six},
        GameCase{"FiveAndTheFirstBonus", {3, 9, 14, 22, 27, 40}, kFirstBonus, {5, true}, "5+B",
                 HitClass::FiveAndBonus},
        // Bonus 2 counts only where the game draws a second bonus number.
        GameCase{"FiveAndASecondBonusNotDrawn", {3, 9, 14, 22, 27, 44}, kFirstBonus, {5, false},
                 "5", HitClass::Five},
        GameCase{"FiveAndTheSecondBonus", {3, 9, 14, 22, 27, 44}, kBothBonusPositions, {5, true},
                 "5+B", HitClass::FiveAndBonus},
        GameCase{"FiveWithoutBonusNumbers", {3, 9, 14, 22, 27, 40}, kNoBonus, {5, false}, "5",
                 HitClass::Five},
        // A bonus number wins no class but five's.
        GameCase{"FourAndBothBonus", {3, 9, 14, 22, 40, 44}, kBothBonusPositions, {4, true},
                 "4+B", HitClass::Four},
        GameCase{"Three", {3, 9, 14, 1, 2, 5}, kBothBonusPositions, {3, false}, "3",
                 HitClass::Three},
        GameCase{"TwoAndABonus", {3, 9, 40, 1, 2, 5}, kBothBonusPositions, {2, true}, "2+B",
                 std::nullopt},
        GameCase{"None", {1, 2, 4, 5, 6, 7}, kBothBonusPositions, {0, false}, "0", std::nullopt}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

// A number that is both a main number and a bonus number (a damaged record)
// is a bonus number, as CHECK YOUR BETS paints it; 0 is never a bonus number.
TEST(BetHits, TheBonusTestDecidesAndZeroMatchesNothing) {
  const Drawing odd{.date = "010589", .main = {3, 9, 14, 22, 27, 31}, .bonus1 = 31, .bonus2 = 0};
  EXPECT_EQ(number_hit(31, odd, kBothBonusPositions), NumberHit::Bonus);
  EXPECT_EQ(number_hit(31, odd, kNoBonus), NumberHit::Main);
  EXPECT_EQ(number_hit(0, odd, kBothBonusPositions), NumberHit::None);
  EXPECT_EQ(game_hits({3, 9, 14, 22, 27, 31}, odd, kFirstBonus), (GameHits{5, true}));
}

TEST(BetHits, ASummaryCountsTheGamesOfEachClass) {
  const std::vector<GameNumbers> games{{3, 9, 14, 22, 27, 31}, {3, 9, 14, 22, 27, 40},
                                       {3, 9, 14, 22, 27, 1},  {3, 9, 14, 22, 40, 44},
                                       {3, 9, 14, 22, 1, 2},   {3, 9, 14, 1, 2, 5},
                                       {3, 9, 1, 2, 5, 6}};
  HitSummary expected;
  expected.games = {1, 1, 1, 2, 1};
  EXPECT_EQ(summarise_hits(games, kDrawn, kBothBonusPositions), expected);
  EXPECT_FALSE(game_has_class(HitClass::FiveAndBonus, kNoBonus));
  EXPECT_TRUE(game_has_class(HitClass::FiveAndBonus, kFirstBonus));
  EXPECT_TRUE(game_has_class(HitClass::Three, kNoBonus));
}

// The latest drawing is the one of the latest date (through the century
// window), of two of that date the later in the file; none in a database of
// its header alone.
TEST(LatestDrawing, IsTheOneOfTheLatestDateAndOfThoseTheLastInTheFile) {
  Scenario s(Scenario::Start::Empty);
  const GameSetup game{"A", "Y", "1", 4, 49};
  const DrawingDatabase database(s.suite(), game);
  s.with_file("a/numbers.zyn", header_line(game));
  EXPECT_EQ(latest_drawing(database), std::nullopt);
  const Drawing first{.date = "010500", .main = {1, 2, 3, 4, 5, 6}, .bonus1 = 7};
  const Drawing second{.date = "010500", .main = {11, 12, 13, 14, 15, 16}, .bonus1 = 17};
  const Drawing older{.date = "123199", .main = {21, 22, 23, 24, 25, 26}, .bonus1 = 27};
  database.write_all(game, {first, second, older});
  EXPECT_EQ(latest_drawing(database), second);
}

}  // namespace
}  // namespace quorvix
