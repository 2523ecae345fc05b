// Bets on real drawing histories (tests/fixtures): the HOT and DUE straight
// sixes against a ranking counted here afresh, a HOT system C bet on the
// screen, a system K bet printed, saved and read back, 100 ROLL YOUR OWN
// tickets from a real ranking, a saved bet checked against a real drawing,
// and searches for winners with and without bonus numbers, each printout
// against one worked out here from the history.
#include <algorithm>
#include <map>
#include <set>

#include "common/game/drawing_text.h"
#include "tests/scenario/wheel_fixture.h"
#include "tests/support/csv_fixture.h"
#include "wheel/saved_bet.h"
#include "wheel/systems.h"
#include "wheel/wheel_file_reader.h"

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

TEST(WheelRealData, HotAndDueStraightSixesAreTheHottestAndTheColdest) {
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

TEST(WheelRealData, AHotSystemCBetIsShownOnTheScreen) {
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

TEST(WheelRealData, ASystemKBetIsPrintedSavedAndReadBack) {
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

std::set<std::string> texts_set(const std::vector<int>& numbers) {
  std::set<std::string> texts;
  for (int n : numbers) texts.insert(two_digits(n));
  return texts;
}

// HOT 2, DUE 2 and 2 at random, 100 tickets, from each history's ranking.
TEST(WheelRealData, AHundredRollYourOwnTicketsFromARealRanking) {
  for (const History& history : kHistories) {
    const std::vector<Drawing> drawings = fixture_drawings(history.file);
    const std::vector<int> cold = coldest_first(drawings, history.highest);
    const std::vector<int> hot = hottest_first(drawings, history.highest);
    const std::set<std::string> hot_pool = texts_set({hot.begin(), hot.begin() + 12});
    const std::set<std::string> due_pool = texts_set({cold.begin(), cold.begin() + 12});
    Scenario s;
    set_up_history(s, history);
    s.keys(kRollYourOwn + "100" "22" " ");
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << history.file;
    const std::vector<std::string> printed = s.printout_lines();
    ASSERT_EQ(printed.size(), 9u + 100u + 1u + 4u) << history.file;
    EXPECT_EQ(printed[7],
              "   TOTAL TICKETS: 100     HOT NUMBERS: 2    DUE NUMBERS: 2    RANDOM NUMBERS: 2");
    std::set<std::string> tickets;
    for (std::size_t i = 9; i < 9 + 101; ++i) {
      if (i == 9 + 50) {
        EXPECT_EQ(printed[i], "\f");
        continue;
      }
      const std::string& line = printed[i];
      std::vector<std::string> texts;
      for (std::size_t at = 38; at < line.size(); at += 3) texts.push_back(line.substr(at, 2));
      ASSERT_EQ(texts.size(), 6u) << line;
      EXPECT_TRUE(hot_pool.contains(texts[0]) && hot_pool.contains(texts[1])) << line;
      EXPECT_TRUE(due_pool.contains(texts[2]) && due_pool.contains(texts[3])) << line;
      for (std::size_t k : {4u, 5u}) {
        EXPECT_FALSE(hot_pool.contains(texts[k]) || due_pool.contains(texts[k])) << line;
        EXPECT_LE(std::stoi(texts[k]), history.highest) << line;
      }
      EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), 6u) << line;
      EXPECT_TRUE(tickets.insert(line.substr(38)).second) << line;
    }
  }
}

// The report lines of a search, worked out from the history: every drawing
// of the latest `depth` with three or more of the numbers.
std::vector<std::string> expected_report(const std::vector<Drawing>& drawings,
                                         const std::vector<int>& numbers, bool bonus,
                                         std::size_t depth) {
  std::vector<std::string> lines;
  for (std::size_t i = drawings.size() - depth; i < drawings.size(); ++i) {
    const Drawing& d = drawings[i];
    std::string hits;
    int count = 0;
    int bonus_hit = 0;
    for (int n : numbers) {
      if (std::ranges::find(d.main, n) != d.main.end()) {
        hits += two_digits(n) + " ";
        ++count;
      }
      if (bonus && (n == d.bonus1 || n == d.bonus2)) bonus_hit = n;
    }
    if (count < 3) continue;
    const int pad[] = {0, 0, 0, 7, 4, 1, 0};
    std::string line = std::string(bonus ? 21 : 28, ' ') + date_with_slashes(d.date) + "    " +
                       hits + std::string(static_cast<std::size_t>(pad[count]), ' ');
    if (bonus_hit) line += "   BONUS: " + two_digits(bonus_hit);
    lines.push_back(line);
  }
  return lines;
}

// The numbers of each history's last drawing, its first bonus number among
// them (where it has one), searched in all its drawings: the last drawing
// comes out with all six, and every other drawing of three or more hits.
TEST(WheelRealData, ASearchForWinnersOfTheLastDrawingsNumbers) {
  for (const History& history : kHistories) {
    const std::vector<Drawing> drawings = fixture_drawings(history.file);
    const Drawing& last = drawings.back();
    std::vector<int> numbers(last.main.begin(), last.main.end());
    if (last.bonus1 != 0) numbers.push_back(last.bonus1);
    std::string keys;
    for (int n : numbers) keys += two_digits(n);
    for (const bool bonus : {true, false}) {
      if (!bonus && std::string(history.bonus) == "0") continue;
      Scenario s;
      set_up_history(s, history);
      const std::string answer = std::string(history.bonus) == "0" ? "" : bonus ? "y" : "n";
      s.keys(kCheckWinners + answer + two_digits(static_cast<int>(numbers.size())) + "<Enter>" +
             keys + " ");
      ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << history.file;
      const std::vector<std::string> printed = s.printout_lines();
      std::string search = "SEARCH #'s:";
      for (int n : numbers) search += (n < 10 ? " " : "") + std::to_string(n) + " ";
      const std::string count = std::to_string(drawings.size());
      search += " DRAWINGS: " + (drawings.size() > 999 ? "%" + count : count);
      ASSERT_GT(printed.size(), 14u) << history.file;
      EXPECT_EQ(printed[9], search) << history.file;
      const bool with_bonus = bonus && std::string(history.bonus) != "0";
      const std::vector<std::string> report =
          expected_report(drawings, numbers, with_bonus, drawings.size());
      ASSERT_FALSE(report.empty());
      std::vector<std::string> lines;
      for (std::size_t i = 11; i + 3 < printed.size(); ++i) {
        if (printed[i] != "\f") lines.push_back(printed[i]);
      }
      EXPECT_EQ(lines, report) << history.file << (bonus ? " with bonus" : "");
      // The last drawing itself, with all six.
      EXPECT_EQ(lines.back().find(date_with_slashes(last.date)), with_bonus ? 21u : 28u);
    }
  }
}

// A HOT system C bet on the Canadian history, saved, then checked against
// the history's last drawing: each game's numbers drawn show blue on white.
TEST(WheelRealData, ASavedBetCheckedAgainstTheLastDrawing) {
  Scenario s;
  set_up_history(s, kHistories[0]);
  const std::vector<Drawing> drawings = fixture_drawings(kHistories[0].file);
  const Drawing& last = drawings.back();
  std::string typed;
  for (int n : last.main) typed += two_digits(n);
  s.keys(kHot + "cs yy" + kCheckBets + typed + two_digits(last.bonus1));
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  const std::vector<int> hot = hottest_first(drawings, 49);
  const WheelTable table = read_wheel_table(s.suite(), *system_of_letter('C'));
  for (int c = 1; c <= 28; ++c) {
    const int row = (c - 1) % 12 + 10;
    const int column = std::array{1, 28, 55}[static_cast<std::size_t>((c - 1) / 12)];
    for (int i = 0; i < 6; ++i) {
      const int n = hot[static_cast<std::size_t>(table.games[c - 1][i] - 1)];
      const bool drawn = std::ranges::find(last.main, n) != last.main.end();
      const Colours expected = n == last.bonus1 ? Colours{13, 0}
                               : drawn          ? Colours{1, 7}
                                                : Colours{3, 0};
      const std::string text = (n < 10 ? " " : "") + std::to_string(n);
      EXPECT_TRUE(s.shows(row, column + 9 + 3 * i, text, expected)) << c << " " << n;
    }
  }
}

}  // namespace
}  // namespace quorvix
