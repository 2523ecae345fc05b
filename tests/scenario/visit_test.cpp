// Visits across programs: what one program writes, the next one reads.
#include <gtest/gtest.h>

#include "common/files/config.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::crlf_lines;
using testing::RunEnd;
using testing::Scenario;

// A suite set up for a 6/49 game without bonus numbers, coming back to the menu.
void set_up_six_from_49(Scenario& s) {
  const std::string record = crlf_lines({R"("A","N","0",0,49)"});
  s.with_file("drive.zyn", crlf_lines({R"("A")"}))
      .with_file("start.zyn", crlf_lines({"1"}))
      .with_file("setup.zyn", record)
      .with_file("setupa.zyn", record)
      .with_file("a/numbers.zyn", record);
}

TEST(Visit, MainMenuToTheBankAndBackRecountsTheDrawingAdded) {
  Scenario s;
  set_up_six_from_49(s);
  // Main menu: the bank. Bank: add 03/03/89 5 12 23 34 40 41, confirm, no other,
  // then RETURN TO MAIN MENU; the main menu again, then EXIT.
  s.keys("<Enter>").keys("<Enter>030389051223344041yn").keys("<Down><Down><Down><Enter>");
  ASSERT_EQ(s.run(ProgramName::Zynmenu), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.trail(), (std::vector<ProgramName>{ProgramName::Zynmenu, ProgramName::Zynnew,
                                                 ProgramName::Zynmenu}));
  EXPECT_TRUE(s.shows(3, 31, " M A I N  M E N U ", kYellowOnBlack));
  EXPECT_EQ(s.file("a/numbers.zyn"),
            crlf_lines({R"("A","N","0",0,49)", R"("030389",5,12,23,34,40,41,0,0)"}));
  EXPECT_EQ(read_setup(s.suite(), kCurrentSetupFile), (GameSetup{"A", "N", "0", 1, 49}));
  EXPECT_EQ(read_setup(s.suite(), "setupa.zyn"), (GameSetup{"A", "N", "0", 1, 49}));
  EXPECT_EQ(read_flag(s.suite(), kStartFlagFile), 1);
  EXPECT_EQ(read_flag(s.suite(), kSortFlagFile), 1);

  s.keys("<Up><Enter>");
  EXPECT_EQ(s.run(ProgramName::Zynmenu), RunEnd::SuiteEnded);
  EXPECT_EQ(read_flag(s.suite(), kStartFlagFile), 0);
}

TEST(Visit, AFirstStartSetsUpTheGameThenTheBankShowsIt) {
  Scenario s;
  // The splash (a key ends its loop), drive a, the setup warning; then SYSTEM
  // SETUP: A creates drive A's database for a 6/49 game with one bonus
  // number, and E writes it; the main menu then opens the bank.
  s.keys("x").keys("a").keys(" ");
  s.keys("<Down><Down><Down><Enter>");       // SYSTEM SETUP
  s.keys("Ay").keys("a").keys("49").keys("y1").keys("E");
  s.keys("<Enter>");                         // main menu: the bank
  ASSERT_EQ(s.run(ProgramName::Zynmenu), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.trail().back(), ProgramName::Zynnew);
  EXPECT_EQ(s.file("a/numbers.zyn"), crlf_lines({R"("a","y","1",0,49)"}));
  EXPECT_EQ(s.file("setupa.zyn"), crlf_lines({R"("a","y","1",0,49)"}));
  EXPECT_TRUE(s.shows_in_row(18, "PICK 6 FROM 49"));
  EXPECT_TRUE(s.shows_in_row(19, "00-00-00-00-00-00-00"));
}

}  // namespace
}  // namespace quorvix
