// Keys as a terminal sends them, where its description does not name the
// sequences it sends (Home as ESC [ 1 ~, End as ESC [ 4 ~): each sequence is
// one key, which the screens refuse as they refuse any wrong key; never ESC
// (which would leave the screen), never letters. A lone ESC stays ESC.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenario/bank_fixture.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::RunEnd;
using testing::Scenario;

constexpr std::string_view kHome = "\x1b[1~";
constexpr std::string_view kEnd = "\x1b[4~";

// The first pause at which `text` stood at (row, column), or null.
const Screen* screen_showing(const Scenario& s, int row, int column, std::string_view text) {
  for (std::size_t pause = 0; pause < s.pauses().size(); ++pause) {
    const Screen& screen = s.screen_at_pause(pause);
    if (screen.row_text(row).substr(static_cast<std::size_t>(column - 1), text.size()) == text) {
      return &screen;
    }
  }
  return nullptr;
}

// End at the drive question: the wrong-key message and the question again,
// where ESC followed by letters ended the suite.
TEST(TerminalKeys, EndAtTheDriveQuestionIsAWrongKey) {
  Scenario s;
  s.keep_pause_snapshots().keys("<Space>").terminal_input(kEnd);
  ASSERT_EQ(s.run(ProgramName::Zynmenu), RunEnd::ScriptUsedUp);
  ASSERT_NE(screen_showing(s, 12, 17, "Please Enter 'A' or 'B' or 'C' for Data Drive"), nullptr);
  EXPECT_TRUE(s.shows(13, 11, "Enter DRIVE Designation for"));
  EXPECT_EQ(s.file("drive.zyn"), "\"\"\r\n");
}

// A lone ESC at the drive question still ends the suite.
TEST(TerminalKeys, ALoneEscStillEndsTheSuiteAtTheDriveQuestion) {
  Scenario s;
  s.keys("<Space>").terminal_input("\x1b");
  EXPECT_EQ(s.run(ProgramName::Zynmenu), RunEnd::SuiteEnded);
}

// Home in the add screen's date field: the invalid-entry message and the
// date asked again, where ESC left the add screen for the bank screen.
TEST(TerminalKeys, HomeInTheDateFieldIsAnInvalidEntry) {
  Scenario s;
  testing::bank::set_up_bank(s, testing::bank::kNoBonus, {});
  s.keep_pause_snapshots().keys(testing::bank::kAdd).terminal_input(kHome);
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  ASSERT_NE(screen_showing(s, 8, 5, "INVALID ENTRY - TRY AGAIN"), nullptr);
  EXPECT_EQ(s.text_at(7, 28, 10), "{_ /  /  }");
  EXPECT_EQ(s.beeps(), 1);
}

// Home at the SYSTEM SETUP choice: the invalid-choice message and the choice
// list again, where ESC left for the main menu.
TEST(TerminalKeys, HomeAtTheSystemSetupChoiceIsAnInvalidChoice) {
  Scenario s;
  s.with_file("start.zyn", "1\r\n").with_file("drive.zyn", "\"A\"\r\n");
  s.with_file("setupa.zyn", "\"A\",\"N\",\"0\",0,49\r\n");
  s.keep_pause_snapshots().keys("<Down><Down><Down><Enter>").terminal_input(kHome);
  ASSERT_EQ(s.run(ProgramName::Zynmenu), RunEnd::ScriptUsedUp);
  ASSERT_NE(screen_showing(s, 21, 28, "INVALID CHOICE - TRY AGAIN"), nullptr);
  EXPECT_TRUE(s.shows(19, 27, "Enter SYSTEM SETUP Choice: "));
}

// A sequence of no key the suite knows is one key all the same: in the main
// menu it buzzes once, as any other wrong key, and the bar stays.
TEST(TerminalKeys, AnUnknownSequenceIsOneWrongKey) {
  Scenario s;
  s.with_file("start.zyn", "1\r\n").with_file("drive.zyn", "\"A\"\r\n");
  s.with_file("setupa.zyn", "\"A\",\"N\",\"0\",0,49\r\n");
  s.terminal_input("\x1b[99~").terminal_input("\x1b[B");
  ASSERT_EQ(s.run(ProgramName::Zynmenu), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.buzzes(), 1);
  EXPECT_TRUE(s.shows(9, 27, " SEARCHING HIGH and LOW ", kBlackOnWhite)) << "Down moved the bar";
}

}  // namespace
}  // namespace quorvix
