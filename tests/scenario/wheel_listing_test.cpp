// The printed listing of a wheel bet, its printer trap, and the save dialogue
// with the bytes of checkbet.zyn it writes.
#include <filesystem>
#include <utility>

#include "common/bets/saved_bet.h"
#include "tests/scenario/wheel_fixture.h"

namespace quorvix {
namespace {

using namespace testing::wheel;
using testing::Lines;
using testing::RunEnd;
using testing::Scenario;

// A HOT bet over plain_history() printed: system J (42 games) one game a line
// at column 29, system K (72 games) three a line.
TEST(WheelListing, SystemJPrintsOneGameALineAndSystemKThree) {
  for (const auto& [letter, golden] : {std::pair{'J', "printouts/bet_listing_hot_system_j.txt"},
                                       std::pair{'K', "printouts/bet_listing_hot_system_k.txt"}}) {
    Scenario s;
    set_up_wheel(s, plain_history());
    s.keys(kHot + std::string(1, letter) + "p ");
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << letter;
    EXPECT_TRUE(s.printout_is_golden(golden)) << letter;
    ASSERT_EQ(s.printer().jobs().size(), 1u);
    EXPECT_TRUE(s.printer().jobs()[0].ended);
    // After the printout: the save dialogue, without a continue prompt.
    EXPECT_TRUE(s.shows(12, 16, "Save Game Selections for CHECK YOUR BETS (Y/N)?")) << letter;
  }
  Scenario k;
  set_up_wheel(k, plain_history());
  k.keys(kHot + "kp ");
  ASSERT_EQ(k.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  const Lines printed = k.printout_lines();
  // The 72nd game closes the 24th line of games.
  EXPECT_EQ(printed[15 + 23].substr(54), "GAME 72:" + printed[15 + 23].substr(62));
  EXPECT_EQ(printed[15 + 23].size(), 79u);
  EXPECT_EQ(printed[15 + 24], "");
}

TEST(WheelListing, ThePrinterPromptComesFirstAndEscLeavesWithNothingPrinted) {
  Scenario s;
  set_up_wheel(s, plain_history());
  s.keep_pause_snapshots().keys(kHot + "bp");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(12, 24, "Make Sure Printer is On and Ready.", kBlackOnWhite));
  EXPECT_TRUE(s.shows(14, 25, "Press ANY Key to Begin Printing.", kBlackOnWhite));
  const Screen& hint = s.screen_at_pause(s.pauses().size() - 1);
  EXPECT_EQ(s.pauses().back(), 6000);
  EXPECT_TRUE(testing::shows(hint, 22, 32, "(Press ESC To EXIT)", kBlueOnWhite));
  EXPECT_TRUE(s.shows(22, 32, std::string(22, ' ')));
  s.keys(kHot + "bp<Esc>");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(4, 27, " PLACE YOUR BETS MAIN MENU "));
  EXPECT_TRUE(s.printer().jobs().empty());

  Scenario loading;
  set_up_wheel(loading, plain_history());
  loading.keep_pause_snapshots().keys(kHot + "bp ");
  ASSERT_EQ(loading.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  const std::vector<long> pauses = loading.pauses();
  // The printer prompt's hint of 6000 steps, the loading message, and the
  // note after the printout before the save question.
  ASSERT_GE(pauses.size(), 3u);
  const std::size_t at = pauses.size() - 2;
  EXPECT_EQ((std::vector<long>(pauses.end() - 3, pauses.end())), (std::vector<long>{6000, 1500, 6000}));
  EXPECT_TRUE(testing::shows(loading.screen_at_pause(at), 12, 25,
                             " Loading Printer Memory Now.... ", kBrightWhiteOnRed));
  EXPECT_TRUE(testing::shows(loading.screen_at_pause(at), 14, 24,
                             std::string(35, ' ')));
}

// A printer that fails ends the listing on the printer-not-ready screen; the
// bet is not offered for saving, and from then on every error of the run
// ends on that screen (with its reason under it).
TEST(WheelListing, APrinterNotReadyAbandonsTheBetAndTheTrapStaysArmed) {
  Scenario s;
  set_up_wheel(s, plain_history());
  s.with_file("checkbet.zyn", "kept\r\n").printer_fails_at_line(20).keys(kHot + "jp ");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(12, 20, "         ", kWhiteOnWhite));
  EXPECT_TRUE(s.shows(12, 29, " Printer is Not Ready. ", kYellowOnRed));
  EXPECT_TRUE(s.shows(14, 24, "    Press Any Key To Continue.....", kRedOnWhite));
  EXPECT_EQ(s.printout_lines().size(), 19u);
  // The key leads to the bet menu; a bet of a damaged wheel file then shows
  // the same screen, the reason under it.
  s.with_file("sys1.zyn", "1,2,3,4,5,6\r\n");
  s.keys(kHot +
         "jp "
         " " +
         kHot + "b");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(12, 29, " Printer is Not Ready. ", kYellowOnRed));
  EXPECT_TRUE(s.shows_in_row(16, "sys1.zyn, line 2: the file ends after 1 game; system B has 7"));
  EXPECT_EQ(s.file("checkbet.zyn"), "kept\r\n");
  s.keys(" ");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
}

TEST(WheelSave, AnswerOtherThanYesAtEitherQuestionLeavesTheSavedBetAsItWas) {
  for (const char* answers : {"n", "<Esc>", "x", "yn", "y<Esc>", "Y "}) {
    Scenario s;
    set_up_wheel(s, plain_history());
    s.with_file("checkbet.zyn", "kept\r\n").keys(kHot + "bs " + answers);
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << answers;
    EXPECT_EQ(s.file("checkbet.zyn"), "kept\r\n") << answers;
    EXPECT_TRUE(s.shows(4, 27, " PLACE YOUR BETS MAIN MENU ")) << answers;
  }
}

TEST(WheelSave, YesTwiceReplacesTheSavedBetAfterTheWarning) {
  Scenario s;
  set_up_wheel(s, plain_history());
  s.with_file("checkbet.zyn", "an older bet\r\n").keep_pause_snapshots().keys(kHot + "cs y");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  // The question, with the answer echoed for its pause.
  const Screen& asked = s.screen_at_pause(s.pauses().size() - 1);
  EXPECT_EQ(s.pauses().back(), 1500);
  EXPECT_TRUE(
      testing::shows_box(asked, {.top = 11, .left = 10, .bottom = 13, .right = 70}, kYellowOnRed));
  EXPECT_TRUE(testing::shows(asked, 12, 11, "     ", kYellowOnRed));
  EXPECT_TRUE(testing::shows(asked, 12, 16, "Save Game Selections for CHECK YOUR BETS (Y/N)?",
                             kLightCyanOnRed));
  EXPECT_TRUE(testing::shows(asked, 12, 64, "y", kLightCyanOnRed));
  EXPECT_TRUE(s.shows(11, 16, "WARNING! - Previously Saved Bets Will Be REMOVED", kBlackOnWhite));
  EXPECT_TRUE(s.shows(13, 25, "Do You Want To Continue (Y/N)? ", kBlackOnWhite));
  EXPECT_TRUE(s.shows(13, 56, "_", kBlinkingBlackOnWhite));
  EXPECT_TRUE(s.shows(20, 1, std::string(80, ' '), kWhiteOnWhite));  // the grid cleared
  EXPECT_EQ(s.beeps(), 1);
  EXPECT_EQ(s.file("checkbet.zyn"), "an older bet\r\n");

  s.keys(kHot + "cs yY");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.file("checkbet.zyn"),
            "8,28,\"\",\"c\"\r\n49\r\n48\r\n47\r\n46\r\n45\r\n44\r\n43\r\n42\r\n");
  EXPECT_FALSE(s.exists("checkbet.zyn.tmp"));
  EXPECT_TRUE(s.shows(4, 27, " PLACE YOUR BETS MAIN MENU "));
  const std::vector<long> pauses = s.pauses();
  ASSERT_GE(pauses.size(), 3u);
  EXPECT_EQ((std::vector<long>(pauses.end() - 3, pauses.end())),
            (std::vector<long>{1500, 1000, 1500}));
  const Screen& saving = s.screen_at_pause(pauses.size() - 1);
  EXPECT_TRUE(
      testing::shows(saving, 11, 29, " Saving Bet Selections ", kBlinkingLightGreenOnBlack));
  EXPECT_TRUE(testing::shows(saving, 13, 25, std::string(47, ' ')));
}

// A DUE bet typed in lower case keeps its letter; a YOUR OWN bet keeps the
// numbers in the order typed.
TEST(WheelSave, TheSavedBetHoldsTheNumbersInSelectionOrder) {
  Scenario s;
  set_up_wheel(s, plain_history());
  s.keys(kYourOwn +
         "b"
         "07"
         "3<Enter>"
         "49"
         "22"
         "15"
         "1<Enter>"
         "30"
         "s yy");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.file("checkbet.zyn"), "7,7,\"\",\"b\"\r\n7\r\n3\r\n49\r\n22\r\n15\r\n1\r\n30\r\n");
  EXPECT_EQ(read_saved_bet(s.suite(), 49).numbers, (std::vector<int>{7, 3, 49, 22, 15, 1, 30}));
}

TEST(WheelSave, ASavedBetThatCannotBeWrittenIsReportedAndKept) {
  Scenario s;
  set_up_wheel(s, plain_history());
  s.with_file("checkbet.zyn", "kept\r\n");
  std::filesystem::permissions(s.path("checkbet.zyn"), std::filesystem::perms::owner_read);
  s.keys(kHot + "bs yy");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(11, 8, "PLACE YOUR BETS Cannot Use Its Data Files:", kYellowOnRed));
  EXPECT_TRUE(s.shows_in_row(12, "checkbet.zyn"));
  EXPECT_TRUE(s.shows(16, 8, "Press ANY Key To Return To The BET MENU....", kBrightWhiteOnRed));
  EXPECT_EQ(s.file("checkbet.zyn"), "kept\r\n");
  s.keys(" ");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
}

}  // namespace
}  // namespace quorvix
