// zynmenu check as a user meets it in a shell: the saved bet against the
// latest drawing, the drawings of a date and a typed drawing, as text and as
// CSV; the bet's record over a real history against a literal loop; a
// missing or damaged file, and the lock of a running suite. Its bad
// arguments are in the command line's table (command_line_test.cpp).
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/files/config.h"
#include "common/files/drawings.h"
#include "common/files/suite_lock.h"
#include "common/history/history_csv.h"
#include "tests/support/command_run.h"
#include "tests/support/csv_fixture.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::crlf_lines;
using testing::fixture_drawings;
using testing::run_zynmenu;
using testing::Scenario;
using testing::text_lines;

// Drive A set up for a game, as the main menu leaves it (drive.zyn, setup.zyn
// and setupa.zyn), holding the drawings in the order given.
void set_up_drive(Scenario& s, const std::vector<Drawing>& drawings, int highest,
                  const std::string& bonus_code) {
  const GameSetup setup{"A", bonus_code == "0" ? "N" : "Y", bonus_code,
                        static_cast<int>(drawings.size()), highest};
  std::string database = header_line(setup);
  for (const Drawing& drawing : drawings) database += drawing_line(drawing);
  s.with_file("drive.zyn", crlf_lines({R"("A")"}))
      .with_file("setup.zyn", setup_line(setup))
      .with_file("setupa.zyn", setup_line(setup))
      .with_file("a/numbers.zyn", database);
}

std::string saved_bet(int size, int games, const std::string& letter,
                      const std::vector<int>& numbers) {
  std::string text = std::to_string(size) + "," + std::to_string(games) + ",\"\",\"" + letter +
                     "\"\r\n";
  for (int n : numbers) text += std::to_string(n) + "\r\n";
  return text;
}

Drawing drawn(const char* date, std::array<int, 6> main, int bonus1 = 0, int bonus2 = 0) {
  return Drawing{.date = date, .main = main, .bonus1 = bonus1, .bonus2 = bonus2};
}

// Three drawings of a game with one bonus number, the latest (06/01/24) not
// the last of the file, and a system B bet: 7 games, each leaving out one of
// 3 9 14 22 27 31 40, in the order of sys1.zyn (game g leaves out 8 - g).
const std::vector<Drawing> kThreeDrawings{drawn("052524", {3, 9, 14, 1, 2, 5}, 22),
                                          drawn("060124", {3, 9, 14, 22, 27, 1}, 40),
                                          drawn("051824", {5, 6, 7, 8, 10, 11}, 12)};
const std::string kSystemB = saved_bet(7, 7, "B", {3, 9, 14, 22, 27, 31, 40});

void set_up_check(Scenario& s) {
  set_up_drive(s, kThreeDrawings, 49, "1");
  s.with_file("checkbet.zyn", kSystemB);
}

TEST(CheckCommand, TheLatestDrawingGameByGame) {
  Scenario s;
  set_up_check(s);
  const auto run = run_zynmenu(s, {"check"});
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "checkbet.zyn: system B (7 numbers, 7 games): 03 09 14 22 27 31 40\n"
            "\n"
            "drawing of 2024-06-01: 03 09 14 22 27 01  bonus 40\n"
            "GAME  1: 03 09 14 22 27 31  5\n"
            "GAME  2: 03 09 14 22 27 40  5+B\n"
            "GAME  3: 03 09 14 22 31 40  4+B\n"
            "GAME  4: 03 09 14 27 31 40  4+B\n"
            "GAME  5: 03 09 22 27 31 40  4+B\n"
            "GAME  6: 03 14 22 27 31 40  4+B\n"
            "GAME  7: 09 14 22 27 31 40  4+B\n"
            "winning games: 6 hits 0, 5+B 1, 5 hits 1, 4 hits 5, 3 hits 0 (of 7)\n");
  EXPECT_EQ(run_zynmenu(s, {"check", "--latest"}).out, run.out);
}

// Every drawing of the date, in file order; as CSV, one row per game and
// drawing. 22 is a bonus number only in the first; 0 in a bonus position the
// game does not have counts for nothing.
TEST(CheckCommand, EveryDrawingOfADateAsCsv) {
  Scenario s;
  set_up_drive(s,
               {drawn("052524", {3, 9, 14, 1, 2, 5}, 22, 31), kThreeDrawings[1],
                drawn("052524", {40, 31, 27, 22, 1, 2})},
               49, "1");
  s.with_file("checkbet.zyn", kSystemB);
  const auto run = run_zynmenu(s, {"check", "--date", "2024-05-25", "--csv"});
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.out,
            "date,game,n1,n2,n3,n4,n5,n6,hits,bonus,class\n"
            "2024-05-25,1,3,9,14,22,27,31,3,1,3\n"
            "2024-05-25,2,3,9,14,22,27,40,3,1,3\n"
            "2024-05-25,3,3,9,14,22,31,40,3,1,3\n"
            "2024-05-25,4,3,9,14,27,31,40,3,0,3\n"
            "2024-05-25,5,3,9,22,27,31,40,2,1,\n"
            "2024-05-25,6,3,14,22,27,31,40,2,1,\n"
            "2024-05-25,7,9,14,22,27,31,40,2,1,\n"
            "2024-05-25,1,3,9,14,22,27,31,3,0,3\n"
            "2024-05-25,2,3,9,14,22,27,40,3,0,3\n"
            "2024-05-25,3,3,9,14,22,31,40,3,0,3\n"
            "2024-05-25,4,3,9,14,27,31,40,3,0,3\n"
            "2024-05-25,5,3,9,22,27,31,40,4,0,4\n"
            "2024-05-25,6,3,14,22,27,31,40,4,0,4\n"
            "2024-05-25,7,9,14,22,27,31,40,4,0,4\n");
  // The other form of a date the import reads names the same drawings.
  EXPECT_EQ(run_zynmenu(s, {"check", "--date=05/25/2024", "--csv"}).out, run.out);
}

// A drawing not recorded, with two bonus numbers of a game that draws two.
TEST(CheckCommand, ADrawingTyped) {
  Scenario s;
  set_up_drive(s, {}, 45, "2");
  s.with_file("checkbet.zyn", kSystemB);
  const auto run =
      run_zynmenu(s, {"check", "--numbers", "31,27,22,14,9,3", "--bonus", "40,1", "--csv"});
  EXPECT_EQ(run.status, 0) << run;
  const std::vector<std::string> lines = text_lines(run.out);
  ASSERT_EQ(lines.size(), 8u) << run;
  EXPECT_EQ(lines[1], ",1,3,9,14,22,27,31,6,0,6");
  EXPECT_EQ(lines[2], ",2,3,9,14,22,27,40,5,1,5+B");
  const auto text = run_zynmenu(s, {"check", "--numbers=3,9,14,22,27,31", "--bonus=0"});
  EXPECT_EQ(text_lines(text.out)[2], "drawing typed: 03 09 14 22 27 31  bonus 00 00") << text;
  EXPECT_EQ(text_lines(text.out).back(),
            "winning games: 6 hits 1, 5+B 0, 5 hits 6, 4 hits 0, 3 hits 0 (of 7)");
}

// The bet's record, as the text gives it: per class the drawings won in,
// the games that won and the latest dates won, in time order whatever the
// order of the file; the drive's drawings and their dates.
TEST(CheckCommand, TheRecordOverTheHistoryAsText) {
  Scenario s;
  set_up_check(s);
  const auto run = run_zynmenu(s, {"check", "--history"});
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.out,
            "checkbet.zyn: system B (7 numbers, 7 games): 03 09 14 22 27 31 40\n"
            "checked against 3 drawings of drive A, 2024-05-18 to 2024-06-01\n"
            "\n"
            "hits  drawings      games  latest drawings won\n"
            "6            0          0\n"
            "5+B          1          1  2024-06-01\n"
            "5            1          1  2024-06-01\n"
            "4            1          5  2024-06-01\n"
            "3            1          4  2024-05-25\n");
  const auto latest = run_zynmenu(s, {"check", "--history", "--last", "1", "--csv"});
  EXPECT_EQ(latest.status, 0) << latest;
  EXPECT_EQ(latest.out,
            "hits,drawings,games,latest_1,latest_2,latest_3\n"
            "6,0,0,,,\n"
            "5+B,1,1,2024-06-01,,\n"
            "5,1,1,2024-06-01,,\n"
            "4,1,5,2024-06-01,,\n"
            "3,0,0,,,\n");
  EXPECT_EQ(text_lines(run_zynmenu(s, {"check", "--history", "--last=2"}).out)[1],
            "checked against the latest 2 drawings of drive A, 2024-05-25 to 2024-06-01");
}

// A bet's record over a real history, counted by a plain loop here: every
// game against every drawing, number by number, a bonus number being one of
// the drawing's two (the game has two). The bet: system D over the numbers 5,
// 7, 16, 18, 22, 23, 24, 25, 39, its games read from the suite's sys3.zyn.
struct LiteralClass {
  int drawings = 0;
  long long games = 0;
  std::vector<std::string> latest;
};

std::vector<std::array<int, 6>> literal_games(const std::string& wheel_file,
                                              const std::vector<int>& numbers, int count) {
  std::vector<std::array<int, 6>> games;
  std::istringstream in(wheel_file);
  for (std::string line; std::getline(in, line) && static_cast<int>(games.size()) < count;) {
    std::array<int, 6> game{};
    std::istringstream fields(line);
    std::string field;
    for (int& number : game) {
      std::getline(fields, field, ',');
      number = numbers[static_cast<std::size_t>(std::stoi(field) - 1)];
    }
    games.push_back(game);
  }
  return games;
}

std::string literal_record_csv(const std::vector<std::array<int, 6>>& games,
                               const std::vector<Drawing>& drawings) {
  std::map<std::string, LiteralClass> classes;
  for (const Drawing& drawing : drawings) {
    std::map<std::string, int> won;
    for (const auto& game : games) {
      int hits = 0;
      bool bonus = false;
      for (int number : game) {
        if (number == drawing.bonus1 || number == drawing.bonus2) {
          bonus = true;
        } else {
          for (int main : drawing.main) hits += number == main;
        }
      }
      if (hits == 5 && bonus) {
        ++won["5+B"];
      } else if (hits >= 3) {
        ++won[std::to_string(hits)];
      }
    }
    for (const auto& [name, games_won] : won) {
      LiteralClass& of_class = classes[name];
      ++of_class.drawings;
      of_class.games += games_won;
      of_class.latest.insert(of_class.latest.begin(), iso_date_of(drawing.date));
    }
  }
  std::string csv = "hits,drawings,games,latest_1,latest_2,latest_3\n";
  for (const char* name : {"6", "5+B", "5", "4", "3"}) {
    const LiteralClass& of_class = classes[name];
    csv += std::string(name) + "," + std::to_string(of_class.drawings) + "," +
           std::to_string(of_class.games);
    for (std::size_t i = 0; i < 3; ++i) {
      csv += "," + (i < of_class.latest.size() ? of_class.latest[i] : std::string());
    }
    csv += "\n";
  }
  return csv;
}

TEST(CheckCommand, TheRecordOverARealHistoryIsThatOfAPlainLoop) {
  const std::vector<Drawing> history = fixture_drawings("au_saturday_lotto_excerpt.csv");
  const std::vector<int> numbers{39, 16, 25, 18, 5, 24, 22, 23, 7};
  Scenario s;
  set_up_drive(s, history, 45, "2");
  s.with_file("checkbet.zyn", saved_bet(9, 84, "D", numbers));
  const auto games = literal_games(s.file("sys3.zyn"), numbers, 84);
  ASSERT_EQ(games.size(), 84u);

  const auto all = run_zynmenu(s, {"check", "--history", "--csv"});
  EXPECT_EQ(all.status, 0) << all;
  EXPECT_EQ(all.out, literal_record_csv(games, history));
  // Not a record of nothing: the bet won four in 5 drawings, three in 32.
  EXPECT_EQ(text_lines(all.out)[4], "4,5,50,2001-12-01,2000-02-05,1999-05-22");
  EXPECT_EQ(text_lines(all.out)[5], "3,32,740,2001-12-01,2001-10-06,2001-08-25");

  const auto latest = run_zynmenu(s, {"check", "--history", "--last", "50", "--csv"});
  EXPECT_EQ(latest.status, 0) << latest;
  EXPECT_EQ(latest.out,
            literal_record_csv(games, std::vector<Drawing>(history.end() - 50, history.end())));
}

// A bet in a file of the user's, and a drive other than the active one.
TEST(CheckCommand, ABetFileAndADrive) {
  Scenario s;
  set_up_check(s);
  const GameSetup drive_b{"B", "Y", "1", 1, 49};
  s.with_file("setupb.zyn", setup_line(drive_b))
      .with_file("b/numbers.zyn",
                 header_line(drive_b) + drawing_line(drawn("010224", {3, 9, 14, 22, 27, 31}, 40)))
      .with_file("my-bet.zyn", saved_bet(7, 7, "b", {40, 31, 27, 22, 14, 9, 3}));
  const std::string bet = s.path("my-bet.zyn").string();
  const auto run = run_zynmenu(s, {"check", "--bet", bet, "--drive", "b"});
  EXPECT_EQ(run.status, 0) << run;
  const std::vector<std::string> lines = text_lines(run.out);
  EXPECT_EQ(lines[0], bet + ": system B (7 numbers, 7 games): 40 31 27 22 14 09 03");
  EXPECT_EQ(lines[2], "drawing of 2024-01-02: 03 09 14 22 27 31  bonus 40");
  EXPECT_EQ(lines.back(), "winning games: 6 hits 1, 5+B 6, 5 hits 0, 4 hits 0, 3 hits 0 (of 7)");
}

struct RefusedCheck {
  const char* name;
  std::vector<std::string> arguments;
  std::string file;     // a file of the suite written with `content` first, if any
  std::string content;  // "-": the file is removed instead
  std::string message;  // stderr, the suite directory written ROOT
};

void PrintTo(const RefusedCheck& c, std::ostream* out) { *out << c.name; }

class CheckCommandRefused : public ::testing::TestWithParam<RefusedCheck> {};

// A missing or damaged file: named with its line and the reason, exit 1,
// nothing on standard output.
TEST_P(CheckCommandRefused, NamesTheFileAndExitsOne) {
  const RefusedCheck& c = GetParam();
  Scenario s;
  set_up_check(s);
  s.with_file("short-bet.zyn", "8,28,\"\",\"C\"\r\n3\r\n9\r\n");
  if (c.content == "-") {
    s.without_file(c.file);
  } else if (!c.file.empty()) {
    s.with_file(c.file, c.content);
  }
  std::vector<std::string> arguments{"check"};
  for (const std::string& argument : c.arguments) {
    arguments.push_back(argument == "SHORT" ? s.path("short-bet.zyn").string() : argument);
  }
  const auto run = run_zynmenu(s, arguments);
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_EQ(run.out, "");
  std::string message = c.message;
  for (const auto& [mark, value] :
       {std::pair<std::string, std::string>{"ROOT", s.suite().root().string()},
        {"SHORT", s.path("short-bet.zyn").string()}}) {
    if (const std::size_t at = message.find(mark); at != std::string::npos) {
      message.replace(at, mark.size(), value);
    }
  }
  EXPECT_EQ(run.err, message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Files, CheckCommandRefused,
    ::testing::Values(
        RefusedCheck{"NoSavedBet", {}, "checkbet.zyn", "-",
                     "zynmenu: no bet is saved (checkbet.zyn is missing in the suite directory "
                     "ROOT): save one in PLACE YOUR BETS, or name one with --bet FILE"},
        RefusedCheck{"ADamagedSavedBet", {}, "checkbet.zyn", "7,7,\"\",\"B\"\r\n3\r\n9\r\n",
                     "zynmenu: checkbet.zyn, line 4: the file ends after 2 of its 7 numbers (in "
                     "the suite directory ROOT)"},
        RefusedCheck{"ASavedBetOfAnotherGame", {}, "checkbet.zyn",
                     saved_bet(7, 7, "B", {3, 9, 14, 22, 27, 31, 50}),
                     "zynmenu: checkbet.zyn, line 8: the number 50 lies outside 1 to 49 (in the "
                     "suite directory ROOT)"},
        RefusedCheck{"AMissingBetFile", {"--bet", "SHORT"}, "short-bet.zyn", "-",
                     "zynmenu: SHORT: cannot be opened (No such file or directory)"},
        RefusedCheck{"ADamagedBetFile", {"--bet", "SHORT"}, "", "",
                     "zynmenu: SHORT, line 4: the file ends after 2 of its 8 numbers"},
        RefusedCheck{"ADamagedWheelFile", {}, "sys1.zyn", "1,2,3,4,5,6\r\n1,2,3,4,5,8\r\n",
                     "zynmenu: sys1.zyn, line 2: game 2 has the position 8, outside 1 to 7 of "
                     "system B (in the suite directory ROOT)"},
        RefusedCheck{"AShortWheelFile", {}, "sys1.zyn", "1,2,3,4,5,6\r\n",
                     "zynmenu: sys1.zyn, line 2: the file ends after 1 game; system B has 7 "
                     "games (in the suite directory ROOT)"},
        RefusedCheck{"ADamagedDatabase", {}, "a/numbers.zyn",
                     "\"A\",\"Y\",\"1\",1,49\r\n\"133024\",1,2,3,4,5,6,7,0\r\n",
                     "zynmenu: a/numbers.zyn, line 2: the date \"133024\" is not a date (in the "
                     "suite directory ROOT)"},
        RefusedCheck{"NoDrawing", {}, "a/numbers.zyn", "\"A\",\"Y\",\"1\",0,49\r\n",
                     "zynmenu: drive A holds no drawing to check the bet against"},
        RefusedCheck{"NoDrawingForTheHistory", {"--history"}, "a/numbers.zyn",
                     "\"A\",\"Y\",\"1\",0,49\r\n",
                     "zynmenu: drive A holds no drawing to check the bet against"},
        RefusedCheck{"NoDrawingOfTheDate", {"--date", "2024-05-26"}, "", "",
                     "zynmenu: drive A holds no drawing of 2024-05-26 to check the bet against"},
        RefusedCheck{"ADriveNotSetUp", {"--drive", "C"}, "setupc.zyn",
                     "\"C\",\"N\",\"0\",0,0\r\n",
                     "zynmenu: drive C is not set up yet: it has no game to check a bet "
                     "against"}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

TEST(CheckCommand, IsRefusedWhileTheSuiteRuns) {
  Scenario s;
  set_up_check(s);
  const std::string root = s.suite().root().string();
  {
    const SuiteLock running_suite(s.suite());
    const auto run = run_zynmenu(s, {"check"});
    EXPECT_EQ(run.status, 1) << run;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "zynmenu: cannot check now: Quorvix is running on " + root +
                           "; leave the suite, then check again\n");
  }
  EXPECT_EQ(run_zynmenu(s, {"check"}).status, 0);
}

}  // namespace
}  // namespace quorvix
