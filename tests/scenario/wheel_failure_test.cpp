// Files ZYNWHEEL cannot use: a wheel file that is missing, short or holds a
// position no game can have, a drawing database that is missing or damaged
// when the numbers are ranked, and a configuration that cannot be read. Each
// is told on the screen with its file, line and reason, and a key leads back:
// to the bet menu, or for the configuration to the main menu.
#include <ostream>

#include "tests/scenario/wheel_fixture.h"

namespace quorvix {
namespace {

using namespace testing::wheel;
using testing::RunEnd;
using testing::Scenario;

struct FailureCase {
  const char* name;
  void (*break_it)(Scenario&);
  std::string keys;      // from the bet menu to the failure
  std::string reported;  // part of the message shown
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

std::string six_games() {
  return testing::crlf_lines(
      {"1,2,3,4,5,6", "1,2,3,4,5,7", "1,2,3,4,6,7", "1,2,3,5,6,7", "1,2,4,5,6,7", "1,3,4,5,6,7"});
}

class WheelBetFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(WheelBetFailure, IsToldOnTheBetScreenAndAKeyLeadsBackToTheBetMenu) {
  Scenario s;
  set_up_wheel(s, plain_history());
  GetParam().break_it(s);
  s.keys(GetParam().keys);
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(3, 25, "PLACE YOUR BETS - BET COMPILER"));  // on the bet screen
  EXPECT_TRUE(s.shows(11, 8, "PLACE YOUR BETS Cannot Use Its Data Files:", kYellowOnRed));
  EXPECT_TRUE(s.shows_in_rows(12, 15, GetParam().reported, 8, 66));
  EXPECT_EQ(s.colours(12, 8), kBlackOnWhite);
  EXPECT_TRUE(s.shows(16, 8, "Press ANY Key To Return To The BET MENU....", kBrightWhiteOnRed));
  EXPECT_TRUE(testing::shows_box(s.screen(), {.top = 10, .left = 5, .bottom = 17, .right = 76},
                                 kBrightWhiteOnRed));
  EXPECT_EQ(s.beeps(), 1);
  s.keys(GetParam().keys + " ");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(4, 27, " PLACE YOUR BETS MAIN MENU "));
  EXPECT_TRUE(s.shows(8, 17, " Select HOT NUMBERS Only     (WHEELING SYSTEMS) ", kBlackOnWhite));
}

INSTANTIATE_TEST_SUITE_P(
    Files, WheelBetFailure,
    ::testing::Values(
        FailureCase{"MissingWheelFile", [](Scenario& s) { s.without_file("sys1.zyn"); },
                    kRandom + "b", "sys1.zyn"},
        FailureCase{"ShortWheelFile", [](Scenario& s) { s.with_file("sys1.zyn", six_games()); },
                    kYourOwn + "b",
                    "sys1.zyn, line 7: the file ends after 6 games; system B has 7 games"},
        FailureCase{"PositionOutside",
                    [](Scenario& s) { s.with_file("sys2.zyn", "1,2,3,4,5,9\r\n"); }, kHot + "c",
                    "sys2.zyn, line 1: game 1 has the position 9, outside 1 to 8 of system C"},
        FailureCase{"PositionTwice",
                    [](Scenario& s) { s.with_file("sys2.zyn", "1,2,3,4,5,6\r\n1,2,3,4,4,6\r\n"); },
                    kHot + "c", "sys2.zyn, line 2: game 2 holds the position 4 twice"},
        FailureCase{"MissingDatabase", [](Scenario& s) { s.without_file("a/numbers.zyn"); },
                    kHot + "c", "numbers.zyn"},
        FailureCase{"DamagedDrawing",
                    [](Scenario& s) {
                      s.with_file("a/numbers.zyn",
                                  s.file("a/numbers.zyn") + "\"020289\",1,2,3,4,5,50,0,0\r\n");
                    },
                    kDue + "a", "a/numbers.zyn, line 24"},
        FailureCase{"DrawingCutShort",
                    [](Scenario& s) {
                      s.with_file("a/numbers.zyn", s.file("a/numbers.zyn") + "\"020289\",1,2\r\n");
                    },
                    kCombo + "b", "a/numbers.zyn, line 24"},
        FailureCase{"DriveNotReady",
                    [](Scenario& s) {
                      s.with_file("setup.zyn", "\"B\",\"Y\",\"1\",22,49\r\n").without_file("b");
                    },
                    kHot + "b", "drive B is not ready"}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

// The configuration is read at the start and at every restart point: when it
// cannot be, a key leads back to the main menu (start flag 1).
TEST(WheelConfigurationFailure, IsToldAndAKeyLeadsBackToTheMainMenu) {
  const struct {
    const char* name;
    void (*break_it)(Scenario&);
    std::string reported;
  } cases[] = {
      {"no setup.zyn", [](Scenario& s) { s.without_file("setup.zyn"); }, "setup.zyn"},
      {"no drive.zyn", [](Scenario& s) { s.without_file("drive.zyn"); }, "drive.zyn"},
      {"a damaged setup.zyn",
       [](Scenario& s) { s.with_file("setup.zyn", "\"A\",\"Y\",\"7\",22,49\r\n"); },
       "setup.zyn, line 1: the bonus code \"7\""},
      {"a game not set up",
       [](Scenario& s) { s.with_file("setup.zyn", "\"A\",\"N\",\"0\",22,0\r\n"); },
       "setup.zyn, line 1: the game is not set up (its highest number is 0, below 29); set "
       "it up through SYSTEM SETUP in the main menu"},
  };
  for (const auto& c : cases) {
    Scenario s;
    set_up_wheel(s, plain_history());
    s.with_file("start.zyn", "0\r\n");
    c.break_it(s);
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << c.name;
    EXPECT_TRUE(s.shows_in_rows(12, 15, c.reported, 8, 66)) << c.name;
    EXPECT_TRUE(s.shows(16, 8, "Press ANY Key To Return To The MAIN MENU....")) << c.name;
    s.keys(" ");
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::SuiteEnded) << c.name;
    EXPECT_EQ(s.trail().back(), ProgramName::Zynmenu) << c.name;
    EXPECT_EQ(s.file("start.zyn"), "1\r\n") << c.name;
  }
}

// A start flag that cannot be written is told too; the main menu follows all
// the same.
TEST(WheelConfigurationFailure, AStartFlagThatCannotBeWrittenStillLeadsToTheMainMenu) {
  Scenario s;
  set_up_wheel(s, plain_history());
  s.without_file("start.zyn").with_file("start.zyn/in-the-way", "x").keys(kReturn);
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows_in_rows(12, 15, "start.zyn", 8, 66));
  EXPECT_TRUE(s.shows(16, 8, "Press ANY Key To Return To The MAIN MENU...."));
  s.keys(kReturn + " ");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::SuiteEnded);
  EXPECT_EQ(s.trail().back(), ProgramName::Zynmenu);
}

}  // namespace
}  // namespace quorvix
