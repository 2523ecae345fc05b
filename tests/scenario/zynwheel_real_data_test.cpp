// Bets on real drawing histories (tests/fixtures): the HOT and DUE straight
// sixes against a ranking counted here afresh, a HOT system C bet on the
// screen, and a system K bet printed, saved and read back.
#include <algorithm>
#include <set>

#include "common/game/drawing_text.h"
#include "tests/scenario/zynwheel_fixture.h"
#include "tests/support/csv_fixture.h"
#include "wheel/saved_bet.h"
#include "wheel/systems.h"
#include "wheel/wheel_file.h"

namespace quorvix {
namespace {

using namespace testing::wheel;
using testing::fixture_drawings;
using testing::RunEnd;
using testing::Scenario;

// The numbers 1..N from the coldest to the hottest: by the drawings that hold
// them in any field, then by number.
std::vector<int> coldest_first(const std::vector<Drawing>& drawings, int highest) {
  std::vector<int> hits(static_cast<std::size_t>(highest) + 1);
  for (const Drawing& d : drawings) {
    std::set<int> held(d.main.begin(), d.main.end());
    held.insert(d.bonus1);
    held.insert(d.bonus2);
    for (int n : held) {
      if (n >= 1 && n <= highest) ++hits[static_cast<std::size_t>(n)];
    }
  }
  std::vector<int> numbers;
  for (int n = 1; n <= highest; ++n) numbers.push_back(n);
  std::ranges::stable_sort(numbers, [&](int a, int b) { return hits[a] < hits[b]; });
  return numbers;
}

std::vector<int> hottest_first(const std::vector<Drawing>& drawings, int highest) {
  std::vector<int> numbers = coldest_first(drawings, highest);
  std::ranges::reverse(numbers);
  return numbers;
}

struct History {
  const char* file;
  int highest;
  const char* bonus;
};

constexpr History kHistories[] = {{"ca_lotto649.csv", 49, "1"},
                                  {"au_saturday_lotto_excerpt.csv", 45, "2"},
                                  {"de_lotto6aus49_excerpt.csv", 49, "0"}};

void set_up_history(Scenario& s, const History& history) {
  set_up_wheel(s, fixture_drawings(history.file), -1, history.highest, history.bonus);
}

// Every number of these histories is drawn at least once: each shows with
// its leading zero.
std::vector<std::string> texts_of(const std::vector<int>& numbers, std::size_t count) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < count; ++i) texts.push_back(two_digits(numbers[i]));
  return texts;
}

TEST(ZynwheelRealData, HotAndDueStraightSixesAreTheHottestAndTheColdest) {
  for (const History& history : kHistories) {
    const std::vector<Drawing> drawings = fixture_drawings(history.file);
    for (const bool hot : {true, false}) {
      Scenario s;
      set_up_history(s, history);
      s.keys((hot ? kHot : kDue) + "a");
      ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << history.file;
      std::vector<std::string> shown;
      for (int column = 33; column <= 48; column += 3) shown.push_back(s.text_at(12, column, 2));
      const std::vector<int> order =
          hot ? hottest_first(drawings, history.highest) : coldest_first(drawings, history.highest);
      EXPECT_EQ(shown, texts_of(order, 6)) << history.file << (hot ? " HOT" : " DUE");
    }
  }
}

TEST(ZynwheelRealData, AHotSystemCBetIsShownOnTheScreen) {
  Scenario s;
  set_up_history(s, kHistories[0]);
  s.keys(kHot + "cs");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  const std::vector<int> hot = hottest_first(fixture_drawings(kHistories[0].file), 49);
  EXPECT_EQ(your_row(s, 8), texts_of(hot, 8));
  const WheelTable table = read_wheel_table(s.suite(), *system_of_letter('C'));
  const struct {
    int game;
    int row;
    int column;
  } places[] = {{1, 10, 1}, {12, 21, 1}, {13, 10, 28}, {28, 13, 55}};
  for (const auto& p : places) {
    std::string text = "GAME#" + std::string(p.game < 10 ? "  " : " ") + std::to_string(p.game);
    for (int position : table.games[static_cast<std::size_t>(p.game - 1)]) {
      text += " " + two_digits(hot[static_cast<std::size_t>(position - 1)]);
    }
    EXPECT_TRUE(s.shows(p.row, p.column, text)) << p.game;
  }
  EXPECT_TRUE(s.shows(22, 26, " < Press ANY Key To Continue > "));
}

TEST(ZynwheelRealData, ASystemKBetIsPrintedSavedAndReadBack) {
  Scenario s;
  set_up_history(s, kHistories[0]);
  s.keys(kHot +
         "Kp "
         "yy");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  const std::vector<int> hot = hottest_first(fixture_drawings(kHistories[0].file), 49);
  const std::vector<int> selected(hot.begin(), hot.begin() + 13);

  const std::vector<std::string> printed = s.printout_lines();
  ASSERT_EQ(printed.size(), 15u + 24u + 6u);
  EXPECT_EQ(printed[10],
            " ABBREVIATED SYSTEM - 13 NUMBERS 4/4 - 72 GAMES - - HOT NUMBERS - PICK 6 / 49 ");
  std::string numbers = " NUMBERS SELECTED: ";
  for (int n : selected) numbers += " " + two_digits(n);
  EXPECT_EQ(printed[12], numbers);
  EXPECT_EQ(printed[15].substr(0, 8), "GAME  1:");
  EXPECT_EQ(printed[15].substr(27, 8), "GAME  2:");
  EXPECT_EQ(printed[38].substr(54, 8), "GAME 72:");

  std::string saved = "13,72,\"\",\"K\"\r\n";
  for (int n : selected) saved += std::to_string(n) + "\r\n";
  EXPECT_EQ(s.file("checkbet.zyn"), saved);
  const SavedBet bet = read_saved_bet(s.suite(), 49);
  EXPECT_EQ(bet.numbers, selected);
  EXPECT_EQ(bet.letter, "K");
  EXPECT_TRUE(s.shows(4, 27, " PLACE YOUR BETS MAIN MENU "));
}

}  // namespace
}  // namespace quorvix
