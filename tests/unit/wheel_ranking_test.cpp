// The ranking of the bets: hit counts over all eight number fields, the key
// C(n) x 100 + n in ascending order (the larger number hotter on a tie), the
// ranked texts, and the places each ranked method takes.
#include <gtest/gtest.h>

#include <vector>

#include "common/console/scripted_backend.h"
#include "common/printer/recording_print_device.h"
#include "tests/support/scenario.h"
#include "tests/support/scripted_random.h"
#include "wheel/ranking.h"
#include "wheel/selection.h"
#include "wheel/wheel_run.h"

namespace quorvix {
namespace {

Drawing drawn(std::array<int, 6> main, int bonus1 = 0, int bonus2 = 0) {
  return {.date = "010589", .main = main, .bonus1 = bonus1, .bonus2 = bonus2};
}

Ranking ranking_of(const std::vector<Drawing>& drawings, int highest = 49) {
  return Ranking(count_hits(drawings), highest);
}

TEST(Ranking, EqualCountsRankTheLargerNumberHotter) {
  // 2, 3, 4, 5 and 9 drawn 12 times each, 1 eleven times (10 once in its
  // place), every other number never.
  std::vector<Drawing> drawings(12, drawn({5, 9, 1, 2, 3, 4}));
  drawings[0].main[2] = 10;
  const Ranking ranking = ranking_of(drawings, 29);
  EXPECT_EQ(ranking.key(29), 1209);
  EXPECT_EQ(ranking.key(28), 1205);
  EXPECT_EQ(ranking.number(29), 9);
  EXPECT_EQ(ranking.number(28), 5);
  EXPECT_EQ(ranking.key(25), 1202);
  EXPECT_EQ(ranking.key(24), 1101);
  // The coldest: never drawn, in number order; 10 once, after all of them.
  EXPECT_EQ(ranking.key(1), 6);
  EXPECT_EQ(ranking.key(2), 7);
  EXPECT_EQ(ranking.key(22), 29);
  EXPECT_EQ(ranking.key(23), 110);
}

TEST(Ranking, ABonusNumberIsAHitAndAZeroBonusFieldNothing) {
  const Ranking ranking =
      ranking_of({drawn({1, 2, 3, 4, 5, 6}, 7, 0), drawn({1, 2, 3, 4, 5, 6}, 0, 8)});
  EXPECT_EQ(ranking.hits(7), 1);
  EXPECT_EQ(ranking.hits(8), 1);
  EXPECT_EQ(ranking.hits(1), 2);
  EXPECT_EQ(ranking.hits(9), 0);
  EXPECT_EQ(ranking.number(49), 6);
  EXPECT_EQ(ranking.number(43), 8);  // 1 hit, larger than 7
}

TEST(Ranking, RankedTextsAreTheLastTwoCharactersOfTheKey) {
  const struct {
    int key;
    const char* text;
  } cases[] = {{1205, "05"},
               {5, " 5"},
               {12, "12"},
               {49, "49"},
               {107, "07"},
               // A key of eight digits keeps its last two.
               {10000005, "05"},
               {123456770, "70"}};
  for (const auto& c : cases) EXPECT_EQ(ranked_text(c.key), c.text) << c.key;
  const Ranking ranking = ranking_of({drawn({11, 12, 13, 14, 15, 16})});
  EXPECT_EQ(ranking.text(1), " 1");   // never drawn
  EXPECT_EQ(ranking.text(49), "16");  // drawn once: key 116
}

TEST(Selection, TheRankedMethodsTakeTheirPlaces) {
  using Places = std::vector<int>;
  auto six = [](Method m, int n) {
    const auto places = straight_six_places(m, n);
    return Places(places.begin(), places.end());
  };
  EXPECT_EQ(six(Method::Hot, 49), (Places{49, 48, 47, 46, 45, 44}));
  EXPECT_EQ(six(Method::Due, 49), (Places{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(six(Method::Combo, 49), (Places{49, 48, 47, 1, 20, 17}));
  EXPECT_EQ(six(Method::Combo, 29), (Places{29, 28, 27, 1, 20, 17}));
  EXPECT_EQ(wheel_places(Method::Hot, 8, 49), (Places{49, 48, 47, 46, 45, 44, 43, 42}));
  EXPECT_EQ(wheel_places(Method::Due, 7, 45), (Places{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(wheel_places(Method::Combo, 10, 49), (Places{1, 2, 3, 4, 5, 45, 46, 47, 48, 49}));
  EXPECT_EQ(wheel_places(Method::Combo, 7, 70), (Places{1, 2, 66, 67, 68, 69, 70}));
}

// A run of the bet program over a suite directory holding one drawing of
// 1 to 6 on drive A.
class RankingOfRun : public ::testing::Test {
 protected:
  RankingOfRun() {
    folder_.with_file("a/numbers.zyn", header_line({"A", "N", "0", 1, 49}) +
                                           drawing_line(drawn({1, 2, 3, 4, 5, 6})));
  }
  std::string row12() const { return console_.screen().row_text(12); }

  testing::Scenario folder_;
  ScriptedBackend backend_;
  Console console_{backend_};
  RecordingPrintDevice printer_;
  Clock clock_ = [] { return LocalTime{}; };
  testing::ScriptedRandom random_{{}};
  WheelRun run_{.console = console_,
                .suite = folder_.suite(),
                .printer = printer_,
                .clock = clock_,
                .random = random_,
                .setup = {"A", "N", "0", 1, 49}};
};

// The ranking is built once per run: the first request reads the database
// (announcing it on the bet screen's row 12), every later one takes it as it
// is, even when the database is gone.
TEST_F(RankingOfRun, IsBuiltOncePerRun) {
  const Ranking& first = ranking_of_run(run_, RankingNotice::PleaseWait);
  EXPECT_EQ(first.number(49), 6);
  EXPECT_EQ(row12().substr(18, 44), " Please wait.... Compiling Lottery Numbers. ");
  const Cell& notice = console_.screen().at(12, 19);
  EXPECT_EQ(testing::colours_of(notice), kBlinkingBrightWhiteOnBrown);
  EXPECT_EQ(console_.colours(), kBlueOnWhite);

  folder_.without_file("a/numbers.zyn");
  console_.cls();
  EXPECT_EQ(&ranking_of_run(run_, RankingNotice::PleaseWait), &first);
  EXPECT_EQ(row12(), std::string(80, ' '));
}

TEST_F(RankingOfRun, AFailedRankingLeavesNoneBehind) {
  folder_.without_file("a/numbers.zyn");
  EXPECT_THROW(ranking_of_run(run_, RankingNotice::Silent), FileError);
  EXPECT_FALSE(run_.ranking.has_value());
  EXPECT_EQ(row12(), std::string(80, ' '));
}

}  // namespace
}  // namespace quorvix
