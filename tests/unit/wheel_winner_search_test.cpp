// The report lines of CHECK FOR WINNERS: three or more search numbers among a
// drawing's main numbers, in the order searched, the blanks that line up
// lines of three to six hits, and the bonus part.
#include <gtest/gtest.h>

#include "wheel/winner_search.h"

namespace quorvix {
namespace {

Drawing drawn(std::array<int, 6> main, int bonus1 = 0, int bonus2 = 0) {
  return {.date = "010589", .main = main, .bonus1 = bonus1, .bonus2 = bonus2};
}

const Drawing kExampleDrawing = drawn({3, 9, 14, 22, 27, 31}, 40);

TEST(WinnerLine, ADrawingWithABonusNumberSearchedWithAndWithoutIt) {
  EXPECT_EQ(winner_line(kExampleDrawing, {.numbers = {9, 40, 14, 3}, .bonus = true}),
            std::string(21, ' ') + "01/05/89    09 14 03 " + std::string(7, ' ') +
                "   BONUS: 40");
  EXPECT_EQ(winner_line(kExampleDrawing, {.numbers = {9, 40, 14, 3}, .bonus = false}),
            std::string(28, ' ') + "01/05/89    09 14 03 " + std::string(7, ' '));
}

TEST(WinnerLine, FewerThanThreeMainNumbersAreNoWinner) {
  EXPECT_FALSE(winner_line(kExampleDrawing, {.numbers = {9, 40, 14}, .bonus = true}));
  EXPECT_FALSE(winner_line(kExampleDrawing, {.numbers = {1, 2, 40, 5}, .bonus = true}));
  EXPECT_FALSE(winner_line(kExampleDrawing, {.numbers = {1, 2, 4}, .bonus = false}));
}

TEST(WinnerLine, TheHitsLineUpWhateverTheirCount) {
  const struct {
    std::vector<int> numbers;
    std::string hits;
  } cases[] = {
      {{31, 27, 22, 14}, "31 27 22 14     "},
      {{3, 9, 14, 22, 27, 1, 2}, "03 09 14 22 27  "},
      {{31, 3, 27, 9, 22, 14, 18}, "31 03 27 09 22 14 "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(winner_line(kExampleDrawing, {.numbers = c.numbers, .bonus = false}),
              std::string(28, ' ') + "01/05/89    " + c.hits);
  }
}

// The bonus hit is the last search number that is a bonus number, of either
// bonus position; 0 in a bonus field is none.
TEST(WinnerLine, TheBonusHitIsTheLastSearchNumberThatIsABonusNumber) {
  const Drawing two = drawn({3, 9, 14, 22, 27, 31}, 40, 41);
  EXPECT_EQ(winner_line(two, {.numbers = {41, 3, 9, 40, 14}, .bonus = true})->substr(49),
            "   BONUS: 40");
  EXPECT_EQ(winner_line(two, {.numbers = {40, 3, 9, 41, 14}, .bonus = true})->substr(49),
            "   BONUS: 41");
  const Drawing none = drawn({3, 9, 14, 22, 27, 31});
  EXPECT_EQ(winner_line(none, {.numbers = {3, 9, 14}, .bonus = true})->size(), 49u);
}

}  // namespace
}  // namespace quorvix
