// The restart point of ZYNWHEEL: the bet menu screen cell by cell, its bar
// and keys, the ten-drawing rule of the ranked methods, and the hand-back to
// the main menu.
#include "tests/scenario/wheel_fixture.h"

namespace quorvix {
namespace {

using namespace testing::wheel;
using testing::RunEnd;
using testing::Scenario;

constexpr Colours kFrame = kYellowOnRed;
constexpr Colours kItem = kLightGreenOnBlack;
constexpr Colours kBar = kBlackOnWhite;

const std::vector<std::string> kItems = {
    " Select HOT NUMBERS Only     (WHEELING SYSTEMS) ",
    " Select DUE NUMBERS Only     (WHEELING SYSTEMS) ",
    " ZYN Special COMBO Selection (WHEELING SYSTEMS) ",
    " Select YOUR OWN Numbers     (WHEELING SYSTEMS) ",
    " Purely RANDOM Selection     (WHEELING SYSTEMS) ",
    " ROLL YOUR OWN               (STRAIGHT TICKETS) ",
    " CHECK YOUR BETS             (WHEELING SYSTEMS) ",
    " CHECK FOR WINNERS           (DATA BASE SEARCH) ",
    " <<<<<<<<<<<< Return To Main Menu >>>>>>>>>>>>> ",
};

// The item of the bet menu that shows the bar, 0 when none or more than one.
int barred_item(const Scenario& s) {
  int barred = 0;
  for (int item = 1; item <= 9; ++item) {
    if (s.colours(7 + item, 17) == kBar) {
      if (barred != 0) return 0;
      barred = item;
    }
  }
  return barred;
}

TEST(WheelMenu, TheRestartPointIsPaintedAsTheFrameGivesIt) {
  Scenario s;
  set_up_wheel(s, plain_history());
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.screen_is_golden("screens/bet_menu.txt"));
}

TEST(WheelMenu, UpAndDownWrapAndEveryOtherKeyBuzzes) {
  const struct {
    std::string keys;
    int barred;
  } cases[] = {{"<Up>", 9},
               {"<Up><Down>", 1},
               {"<Down><Down><Up>", 2},
               {"<Down><Down><Down><Down><Down><Down><Down><Down><Down>", 1}};
  for (const auto& c : cases) {
    Scenario s;
    set_up_wheel(s, plain_history());
    s.keys(c.keys);
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
    EXPECT_EQ(barred_item(s), c.barred) << c.keys;
    // The item left is repainted in the listing colours.
    if (c.barred != 1) {
      EXPECT_TRUE(s.shows(8, 17, kItems[0], kItem)) << c.keys;
    }
    EXPECT_EQ(s.buzzes(), 0);
  }

  Scenario keys;
  set_up_wheel(keys, plain_history());
  keys.keys("<Down>a7<Esc><F1><Left> ");
  ASSERT_EQ(keys.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_EQ(keys.buzzes(), 6);
  EXPECT_EQ(barred_item(keys), 2);
}

// The ranked methods need ten recorded drawings, as setup.zyn counts them
// (the database itself may hold more or fewer).
TEST(WheelMenu, TheRankedMethodsAreRefusedBelowTenRecordedDrawings) {
  for (const std::string& method : {kHot, kDue, kCombo}) {
    Scenario s;
    set_up_wheel(s, plain_history(), /*recorded=*/9);
    s.keep_pause_snapshots().keys(method);
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << method;
    EXPECT_EQ(s.beeps(), 1);
    ASSERT_EQ(s.pauses(), std::vector<long>{9000});
    EXPECT_TRUE(testing::shows(s.screen_at_pause(0), 21, 5,
                               " Sorry, Request Aborted.... Data Base MUST Contain 10 or More "
                               "Drawings. ",
                               kBlackOnWhite));
    EXPECT_TRUE(s.shows(21, 5, std::string(73, ' '), kRedOnRed));
    EXPECT_EQ(barred_item(s), 1) << method;
    EXPECT_TRUE(s.shows(4, 27, " PLACE YOUR BETS MAIN MENU ", kRedOnWhite));
  }
}

TEST(WheelMenu, TenRecordedDrawingsAllowTheRankedMethodsAndFewerAllowTheOthers) {
  const struct {
    int recorded;
    std::string method;
  } cases[] = {{10, kHot}, {10, kDue}, {10, kCombo}, {9, kYourOwn}, {0, kRandom}};
  for (const auto& c : cases) {
    Scenario s;
    set_up_wheel(s, plain_history(), c.recorded);
    s.keys(c.method);
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << c.method;
    EXPECT_TRUE(s.shows(3, 23, "PLACE YOUR BETS - SYSTEM SELECTION")) << c.method;
    EXPECT_EQ(s.pauses(), std::vector<long>{}) << c.method;
  }
}

TEST(WheelMenu, ReturnWritesTheStartFlagAndHandsControlToTheMainMenu) {
  Scenario s;
  set_up_wheel(s, plain_history());
  s.with_file("start.zyn", "0\r\n").keys(kReturn);
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::SuiteEnded);
  EXPECT_EQ(s.file("start.zyn"), "1\r\n");
  EXPECT_EQ(s.trail(), (std::vector<ProgramName>{ProgramName::Zynwheel, ProgramName::Zynmenu}));
}

// Items 6, 7 and 8 open ROLL YOUR OWN, CHECK YOUR BETS and CHECK FOR
// WINNERS; ESC at any of their key waits leads back to the restart point,
// nothing printed.
TEST(WheelMenu, ItemsSixToEightOpenTheirScreensAndEscAtAnyKeyLeadsBack) {
  const std::string drawing = "03" "09" "14" "22" "27" "31";
  const struct {
    int item;
    const char* title;  // at row 3
    int column;
    std::vector<std::string> escapes;  // keys that end with ESC at a key wait
  } cases[] = {
      {6, "ROLL YOUR OWN LOTTERY TICKETS", 26,
       {"<Esc>", "1<Esc>", "10<Esc>", "25<Esc>", "252<Esc>", "2523<Esc>", "256<Esc>"}},
      {7, "PLACE YOUR BETS - BET COMPILER", 25,
       {"<Esc>", "0<Esc>", "0309141<Esc>", drawing + "<Esc>", drawing + "4<Esc>",
        drawing + "40<Esc>"}},
      {8, "CHECK FOR WINNERS IN DATA BASE", 26,
       {"<Esc>", "n<Esc>", "n0<Esc>", "n04<Esc>", "n045<Esc>", "n04<Enter>0<Esc>",
        "n04<Enter>01020304<Esc>"}},
  };
  for (const auto& c : cases) {
    Scenario s;
    set_up_wheel(s, plain_history());
    s.with_file("checkbet.zyn",
                "8,28,\"\",\"C\"\r\n3\r\n9\r\n14\r\n22\r\n27\r\n31\r\n40\r\n44\r\n")
        .keys(item(c.item));
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << c.item;
    EXPECT_TRUE(s.shows(3, c.column, c.title)) << c.item;
    for (const std::string& keys : c.escapes) {
      s.keys(item(c.item) + keys);
      ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << c.item << keys;
      EXPECT_EQ(barred_item(s), 1) << c.item << keys;
      EXPECT_TRUE(s.shows(4, 27, " PLACE YOUR BETS MAIN MENU ")) << c.item << keys;
    }
    EXPECT_TRUE(s.printer().jobs().empty()) << c.item;
  }
}

}  // namespace
}  // namespace quorvix
