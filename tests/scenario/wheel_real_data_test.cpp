// Bets on real drawing histories (tests/fixtures): the HOT and DUE straight
// sixes and the pools of 100 ROLL YOUR OWN tickets against each history's
// ranking as counted by hand from its CSV file, a HOT system C bet on the
// screen, a system K bet printed, saved and read back, a saved bet checked
// against a real drawing, and searches for winners with and without bonus
// numbers, each printout and screen in its golden file.
#include <iterator>
#include <set>

#include "common/bets/saved_bet.h"
#include "common/files/config.h"
#include "common/game/drawing_text.h"
#include "tests/scenario/wheel_fixture.h"
#include "tests/support/command_run.h"
#include "tests/support/csv_fixture.h"

namespace quorvix {
namespace {

using namespace testing::wheel;
using testing::fixture_drawings;
using testing::run_zynmenu;
using testing::RunEnd;
using testing::Scenario;
using testing::text_lines;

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

// Each history's twelve hottest numbers, hottest first, and twelve coldest,
// coldest first, as counted from its CSV file (the drawings that hold a
// number in any field; on equal counts the larger number is the hotter).
// Every number of these histories is drawn at least once: each shows with
// its leading zero.
struct Ranking {
  std::vector<std::string> hottest;
  std::vector<std::string> coldest;
};

const Ranking kRankings[] = {
    {{"45", "34", "31", "43", "27", "21", "47", "40", "23", "41", "38", "36"},
     {"14", "01", "15", "06", "28", "02", "16", "29", "13", "24", "11", "35"}},
    {{"39", "16", "25", "18", "05", "24", "22", "23", "07", "33", "20", "42"},
     {"27", "21", "28", "38", "40", "29", "31", "35", "17", "32", "44", "01"}},
    {{"38", "32", "29", "24", "01", "49", "33", "11", "48", "26", "35", "31"},
     {"08", "37", "47", "10", "18", "45", "16", "17", "21", "23", "34", "39"}}};

TEST(WheelRealData, HotAndDueStraightSixesAreTheHottestAndTheColdest) {
  for (std::size_t h = 0; h < std::size(kHistories); ++h) {
    for (const bool hot : {true, false}) {
      Scenario s;
      set_up_history(s, kHistories[h]);
      s.keys((hot ? kHot : kDue) + "a");
      ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << kHistories[h].file;
      std::vector<std::string> shown;
      for (int column = 33; column <= 48; column += 3) shown.push_back(s.text_at(12, column, 2));
      const std::vector<std::string>& order = hot ? kRankings[h].hottest : kRankings[h].coldest;
      EXPECT_EQ(shown, std::vector<std::string>(order.begin(), order.begin() + 6))
          << kHistories[h].file << (hot ? " HOT" : " DUE");
    }
  }
}

// The eight hottest numbers on the "YOUR:" row and the 28 games of system C
// in the grid, in their colours.
TEST(WheelRealData, AHotSystemCBetIsShownOnTheScreen) {
  Scenario s;
  set_up_history(s, kHistories[0]);
  s.keys(kHot + "cs");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.screen_is_golden("screens/bet_screen_canada_hot_system_c.txt"));
}

TEST(WheelRealData, ASystemKBetIsPrintedSavedAndReadBack) {
  Scenario s;
  set_up_history(s, kHistories[0]);
  s.keys(kHot +
         "Kp "
         "yy");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.printout_is_golden("printouts/bet_listing_canada_hot_system_k.txt"));
  // The thirteen hottest, hottest first.
  const std::vector<int> selected{45, 34, 31, 43, 27, 21, 47, 40, 23, 41, 38, 36, 9};
  std::string saved = "13,72,\"\",\"K\"\r\n";
  for (int n : selected) saved += std::to_string(n) + "\r\n";
  EXPECT_EQ(s.file("checkbet.zyn"), saved);
  const SavedBet bet = read_saved_bet(s.suite(), 49);
  EXPECT_EQ(bet.numbers, selected);
  EXPECT_EQ(bet.letter, "K");
  EXPECT_TRUE(s.shows(4, 27, " PLACE YOUR BETS MAIN MENU "));
}

// HOT 2, DUE 2 and 2 at random, 100 tickets, from each history's ranking.
TEST(WheelRealData, AHundredRollYourOwnTicketsFromARealRanking) {
  for (std::size_t h = 0; h < std::size(kHistories); ++h) {
    const History& history = kHistories[h];
    const std::set<std::string> hot_pool(kRankings[h].hottest.begin(), kRankings[h].hottest.end());
    const std::set<std::string> due_pool(kRankings[h].coldest.begin(), kRankings[h].coldest.end());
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

// The numbers of each history's last drawing, its first bonus number among
// them (where it has one), searched in all its drawings, with the bonus
// numbers and without: the last drawing comes out with all six, and every
// other drawing of three or more hits, over as many pages as it takes.
struct WinnersSearch {
  const History& history;
  bool bonus;
  const char* golden;
};

TEST(WheelRealData, ASearchForWinnersOfTheLastDrawingsNumbers) {
  for (const WinnersSearch& search :
       {WinnersSearch{kHistories[0], true, "printouts/check_winners_canada_with_bonus.txt"},
        WinnersSearch{kHistories[0], false, "printouts/check_winners_canada_no_bonus.txt"},
        WinnersSearch{kHistories[1], true, "printouts/check_winners_australia_with_bonus.txt"},
        WinnersSearch{kHistories[1], false, "printouts/check_winners_australia_no_bonus.txt"},
        WinnersSearch{kHistories[2], false, "printouts/check_winners_germany.txt"}}) {
    const Drawing last = fixture_drawings(search.history.file).back();
    std::vector<int> numbers(last.main.begin(), last.main.end());
    if (last.bonus1 != 0) numbers.push_back(last.bonus1);
    std::string keys;
    for (int n : numbers) keys += two_digits(n);
    Scenario s;
    set_up_history(s, search.history);
    const std::string answer = std::string(search.history.bonus) == "0" ? ""
                               : search.bonus                           ? "y"
                                                                        : "n";
    s.keys(kCheckWinners + answer + two_digits(static_cast<int>(numbers.size())) + "<Enter>" +
           keys + " ");
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << search.golden;
    EXPECT_TRUE(s.printout_is_golden(search.golden));
  }
}

// A HOT system C bet on the Canadian history, saved, then checked against
// the history's last drawing: each game's numbers drawn show blue on white,
// the bonus number light magenta on black.
TEST(WheelRealData, ASavedBetCheckedAgainstTheLastDrawing) {
  Scenario s;
  set_up_history(s, kHistories[0]);
  const Drawing last = fixture_drawings(kHistories[0].file).back();
  std::string typed;
  for (int n : last.main) typed += two_digits(n);
  s.keys(kHot + "cs yy" + kCheckBets + typed + two_digits(last.bonus1));
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.screen_is_golden("screens/check_bets_canada_last_drawing.txt"));
}

// A HOT system D bet on the Australian history, saved, then checked against
// its latest drawing (12/01/01: 5 7 18 21 22 29, bonus numbers 40 and 23) with
// the L key and with `zynmenu check`. The nine hottest are 39 16 25 18 05 24
// 22 23 07 (positions 1 to 9): 18, 05, 22 and 07 were drawn and 23 is a bonus
// number. Counted by hand: a game that holds the four drawn numbers and two
// of the other five wins four (10 games); one that holds three of the four
// and three of the five wins three (4 x 10 = 40 games).
TEST(WheelRealData, AHotBetCheckedAgainstTheLatestDrawingOnTheScreenAndByCommand) {
  Scenario s;
  set_up_history(s, kHistories[1]);
  s.with_file("setupa.zyn", s.file("setup.zyn"));
  s.keys(kHot + "ds" + "  " + " " + "yy");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.file("checkbet.zyn"),
            "9,84,\"\",\"d\"\r\n39\r\n16\r\n25\r\n18\r\n5\r\n24\r\n22\r\n23\r\n7\r\n");

  s.keys(kCheckBets + "L");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(5, 1, "Drawn Numbers:   5   7  18  21  22  29  - 40 - 23"));
  EXPECT_TRUE(
      s.shows(24, 2, " WINNING GAMES:  6 HITS  0  5+BONUS  0  5 HITS  0  4 HITS 10  3 HITS 40"));
  // Game 1, 39 16 25 18 05 24: 18 and 5 drawn. Game 3, 39 16 25 18 05 23:
  // 23 a bonus number.
  EXPECT_TRUE(s.shows(10, 1, "GAME#  1 39 16 25 18  5 24"));
  EXPECT_TRUE(s.shows(10, 19, "18  5 ", kBlueOnWhite));
  EXPECT_TRUE(s.shows(10, 25, "24", kCyanOnBlack));
  EXPECT_TRUE(s.shows(12, 1, "GAME#  3 39 16 25 18  5 23"));
  EXPECT_TRUE(s.shows(12, 25, "23", kLightMagentaOnBlack));
  EXPECT_TRUE(s.screen_is_golden("screens/check_bets_australia_latest_drawing.txt"));

  const auto run = run_zynmenu(s, {"check"});
  ASSERT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = text_lines(run.out);
  ASSERT_EQ(lines.size(), 3u + 84u + 1u) << run;
  EXPECT_EQ(lines[0], "checkbet.zyn: system D (9 numbers, 84 games): 39 16 25 18 05 24 22 23 07");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "drawing of 2001-12-01: 05 07 18 21 22 29  bonus 40 23");
  EXPECT_EQ(lines[3], "GAME  1: 39 16 25 18 05 24  2");
  EXPECT_EQ(lines[4], "GAME  2: 39 16 25 18 05 22  3");
  EXPECT_EQ(lines[5], "GAME  3: 39 16 25 18 05 23  2+B");
  EXPECT_EQ(lines[6], "GAME  4: 39 16 25 18 05 07  3");
  EXPECT_EQ(lines[3 + 83], "GAME 84: 18 05 24 22 23 07  4+B");
  EXPECT_EQ(lines.back(), "winning games: 6 hits 0, 5+B 0, 5 hits 0, 4 hits 10, 3 hits 40 (of 84)");
}

}  // namespace
}  // namespace quorvix
