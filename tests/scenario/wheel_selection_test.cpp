// The five selection methods on the bet screen: the straight six of each, the
// numbers each places on a wheel, YOUR OWN's typed entry with its messages,
// and RANDOM's draws after the clock's stirring.
#include <set>

#include "tests/scenario/wheel_fixture.h"

namespace quorvix {
namespace {

using namespace testing::wheel;
using testing::RunEnd;
using testing::Scenario;

constexpr Colours kBet = kBlueOnWhite;

// The six two-cell texts of a ranked straight six, row 12 from column 33.
std::vector<std::string> straight_six(const Scenario& s) {
  std::vector<std::string> texts;
  for (int column = 33; column <= 48; column += 3) texts.push_back(s.text_at(12, column, 2));
  return texts;
}

using Texts = std::vector<std::string>;

// 5 and 9 drawn 12 times each and hottest, 8 and 10 to 49 never.
std::vector<Drawing> tied_history() {
  return history_with_hits({{5, 12}, {9, 12}, {1, 11}, {2, 10}, {3, 9}, {4, 8}, {6, 7}, {7, 3}});
}

TEST(WheelStraightSix, TheRankedMethodsShowTheirSixNumbers) {
  // A bonus number is a hit: 44 only ever drawn as a bonus number, 13 times.
  std::vector<Drawing> bonus = plain_history();
  for (int i = 0; i < 13; ++i) bonus[static_cast<std::size_t>(i)].bonus1 = 35;
  const struct {
    const char* name;
    std::vector<Drawing> history;
    std::string method;
    Texts six;
  } cases[] = {
      {"hot", plain_history(), kHot, {"49", "48", "47", "46", "45", "44"}},
      {"due", plain_history(), kDue, {" 1", " 2", " 3", " 4", " 5", " 6"}},
      {"combo", plain_history(), kCombo, {"49", "48", "47", " 1", "20", "17"}},
      {"hot on a tie", tied_history(), kHot, {"09", "05", "01", "02", "03", "04"}},
      {"due, never drawn first", tied_history(), kDue, {" 8", "10", "11", "12", "13", "14"}},
      {"hot with a bonus number", bonus, kHot, {"49", "48", "47", "46", "35", "45"}},
  };
  for (const auto& c : cases) {
    Scenario s;
    set_up_wheel(s, c.history);
    s.keys(c.method + "a");
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << c.name;
    EXPECT_EQ(straight_six(s), c.six) << c.name;
    EXPECT_TRUE(s.shows(12, 33, c.six[0], kBet)) << c.name;
    EXPECT_TRUE(s.shows(10, 30, "   STRAIGHT SIX BET:   ", kBrightWhiteOnBrown)) << c.name;
    EXPECT_TRUE(s.shows(22, 26, " < Press ANY Key To Continue > ", kYellowOnBlue)) << c.name;
    EXPECT_TRUE(s.shows(5, 2, " FULL SYSTEM - STRAIGHT SIX - 1 GAME -", kYellowOnBlue)) << c.name;
  }
}

TEST(WheelStraightSix, YourOwnIsNotAvailableAndAnyKeyLeadsToTheRestartPoint) {
  Scenario s;
  set_up_wheel(s, plain_history());
  s.keys(kYourOwn + "A");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(12, 8, " SORRY! This Option NOT AVAILABLE with STRAIGHT SIX Bet Choice. ",
                      kBrightWhiteOnRed));
  EXPECT_TRUE(s.shows(10, 30, std::string(23, ' '), kBet));
  EXPECT_TRUE(s.shows(5, 51, "- YOUR NUMBERS -", kBrightWhiteOnBlue));
  EXPECT_TRUE(s.shows(22, 26, " < Press ANY Key To Continue > "));
  s.keys(kYourOwn + "a<Esc>");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(4, 27, " PLACE YOUR BETS MAIN MENU "));
}

TEST(WheelStraightSix, RandomDrawsSixDifferentNumbersAfterSevenStirringPasses) {
  Scenario s;
  set_up_wheel(s, plain_history());
  // At second 0 each stirring pass draws once and throws nothing more away.
  s.clock({.second = 0})
      .random_numbers(
          after_stirring(7, {0.055, 0.055, 0.125, 0.505, 0.495, 0.005, 0.015, 0.235, 0.345}))
      .keys(kRandom + "A");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(12, 30, " 5  12  49  1  23  34 ", kBet));
  EXPECT_TRUE(s.shows(5, 51, " RANDOM NUMBERS ", kWhiteOnBlue));
  EXPECT_TRUE(s.shows(10, 30, "   STRAIGHT SIX BET:   "));
  // The system selection's pause, then one after each draw.
  EXPECT_EQ(s.pauses(), (std::vector<long>{1500, 1500, 1500, 1500, 1500, 1500, 1500}));
}

TEST(WheelWheelSelection, TheRankedMethodsFillThePositionsInTheirOrder) {
  const struct {
    const char* name;
    std::string keys;
    Texts row;
  } cases[] = {
      {"hot", kHot + "c", {"49", "48", "47", "46", "45", "44", "43", "42"}},
      {"due", kDue + "C", {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8"}},
      // Five cold numbers, then the five hottest, the fifth hottest first.
      {"combo", kCombo + "e", {" 1", " 2", " 3", " 4", " 5", "45", "46", "47", "48", "49"}},
  };
  for (const auto& c : cases) {
    Scenario s;
    set_up_wheel(s, plain_history());
    s.keys(c.keys);
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << c.name;
    EXPECT_EQ(your_row(s, static_cast<int>(c.row.size())), c.row) << c.name;
    EXPECT_TRUE(s.shows(8, 8, c.row[0], kBet)) << c.name;
    EXPECT_TRUE(s.shows(12, 15, "Send Game Selections to SCREEN or PRINTER (S/P)?")) << c.name;
  }
}

// YOUR OWN for system B (7 numbers): each number a digit, then a digit or
// Enter; the refusals' messages, the number typed again from its first cell.
TEST(WheelWheelSelection, YourOwnTakesSevenNumbersWithItsThreeMessages) {
  Scenario s;
  set_up_wheel(s, plain_history());
  s.keep_pause_snapshots().keys(kYourOwn + "b");
  s.keys("5<Enter>");  // 05
  s.keys("00");        // invalid
  s.keys("x");         // invalid at the first key
  s.keys("12");
  s.keys("73");  // exceeds 49
  s.keys("7<Enter>");
  s.keys("12");     // duplicated
  s.keys("4<Bs>");  // invalid at the second key
  s.keys(
      "49"
      "1<Enter>"
      "30"
      "44");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_EQ(your_row(s, 7), (Texts{"05", "12", "07", "49", "01", "30", "44"}));
  EXPECT_TRUE(s.shows(8, 8, "05", kBet));
  EXPECT_TRUE(s.shows(12, 15, "Send Game Selections to SCREEN or PRINTER (S/P)?"));
  const struct {
    int column;
    const char* text;
    Colours colours;
    int blanked_at;  // the first of the two blanks after the message
  } messages[] = {
      {27, "INVALID ENTRY - TRY AGAIN!", kRedOnWhite, 13},
      {27, "INVALID ENTRY - TRY AGAIN!", kRedOnWhite, 12},
      {25, "CHOICE EXCEEDS PICK FROM NUMBER", kMagentaOnWhite, 17},
      {25, "DUPLICATED CHOICE -- TRY AGAIN!", kBlueOnWhite, 21},
      {27, "INVALID ENTRY - TRY AGAIN!", kRedOnWhite, 21},
  };
  std::vector<std::size_t> message_pauses;
  for (std::size_t i = 0; i < s.pauses().size(); ++i) {
    if (s.pauses()[i] == 3500) message_pauses.push_back(i);
  }
  ASSERT_EQ(message_pauses.size(), std::size(messages));
  for (std::size_t i = 0; i < message_pauses.size(); ++i) {
    const Screen& at = s.screen_at_pause(message_pauses[i]);
    EXPECT_TRUE(testing::shows(at, 10, messages[i].column, messages[i].text, messages[i].colours))
        << i;
    EXPECT_TRUE(testing::shows(at, 13, 26, " Enter Your 7 Numbers Above. ", kBrightWhiteOnBrown))
        << i;
  }
  EXPECT_EQ(s.beeps(), 5);
  // The message row is blank again.
  EXPECT_TRUE(s.shows(10, 25, std::string(35, ' ')));
}

TEST(WheelWheelSelection, EscAtEitherKeyOfANumberLeadsToTheRestartPoint) {
  for (const char* keys : {"<Esc>", "4<Esc>", "12<Esc>", "123<Esc>"}) {
    Scenario s;
    set_up_wheel(s, plain_history());
    s.keys(kYourOwn + "C" + keys);
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << keys;
    EXPECT_TRUE(s.shows(4, 27, " PLACE YOUR BETS MAIN MENU ")) << keys;
  }
}

TEST(WheelWheelSelection, RandomShowsItsDrawsAsTheyComeAfterTheSecondsStirring) {
  Scenario s;
  set_up_wheel(s, plain_history());
  // Second 2: two rounds of three draws thrown away.
  s.clock({.minute = 5, .second = 2})
      .random_numbers(
          after_stirring(6, {0.075, 0.995, 0.075, 0.135, 0.205, 0.455, 0.315, 0.015, 0.405}))
      .keys(kRandom + "b");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(8, 7, " 07  13  20  45  31  01  40", kBet));
  // The system selection's pause, one after each draw, then the question's hint.
  EXPECT_EQ(s.pauses(), (std::vector<long>{1500, 1500, 1500, 1500, 1500, 1500, 1500, 1500, 6000}));
}

// The suite's own generator: a fixed clock gives the same numbers at every
// start; another second stirs it differently. Every number lies in 1..N and
// none repeats.
TEST(WheelWheelSelection, RandomIsDistinctAndInRangeAndFollowsTheClock) {
  auto selection = [](int second, int highest) {
    Scenario s;
    set_up_wheel(s, plain_history(), -1, highest);
    s.clock({.minute = 17, .second = second}).keys(kRandom + "s");
    EXPECT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
    std::vector<int> numbers;
    for (int k = 1; k <= 18; ++k) numbers.push_back(std::stoi(s.text_at(8, 8 + 4 * (k - 1), 2)));
    return numbers;
  };
  for (int highest : {29, 49, 70}) {
    for (int second : {0, 31, 59}) {
      const std::vector<int> numbers = selection(second, highest);
      EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 18u);
      for (int n : numbers) {
        EXPECT_GE(n, 1);
        EXPECT_LE(n, highest);
      }
    }
  }
  EXPECT_EQ(selection(31, 49), selection(31, 49));
  EXPECT_NE(selection(31, 49), selection(32, 49));
}

}  // namespace
}  // namespace quorvix
