// The delete action: each drawing of the typed date shown and deleted or
// kept; the file rewritten at the end of the pass; the "nothing found" path.
#include "tests/scenario/bank_fixture.h"

namespace quorvix {
namespace {

using namespace testing::bank;
using testing::RunEnd;
using testing::Scenario;

// kFeb2 comes first in the file but has another date, so the pass goes by it and stops at kJan5.
// In a two-bonus game the missing second bonus is shown as 00, at column 73.
TEST(BankDelete, ScreenAndTheDrawingShownInTheRecordBox) {
  Scenario s;
  set_up_bank(s, kTwoBonus, {kFeb2, kJan5});
  s.keys(kDelete).keys("010589");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.screen().border(), colour::kRed);
  EXPECT_TRUE(s.shows(3, 29, "DELETE LOTTERY NUMBERS"));
  EXPECT_EQ(s.colours(3, 29), kYellowOnRed);
  EXPECT_EQ(s.text_at(5, 48, 22), "FILE RECORD TO DELETE:");
  EXPECT_TRUE(testing::shows_box(s.screen(), kRecordBox, kLightGreenOnLightBlue));
  EXPECT_TRUE(s.shows(7, 42, " 01/05/89 05 12 23 34 40 41 07 00 "));
  EXPECT_EQ(s.colours(7, 43), kLightRedOnBlack);
  EXPECT_EQ(s.colours(7, 73), kLightGreenOnBlack);
  EXPECT_EQ(s.text_at(12, 16, 50), "Do You Want To DELETE This LOTTERY RECORD (Y/N)? _");
  EXPECT_EQ(s.colours(12, 65), kBlinkingYellowOnRed);
}

TEST(BankDelete, TheDatePromptWithItsHint) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5});
  s.keys(kDelete);
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // The field ends at column 37 and six blanks follow, so the arrow of the hint starts at column
  // 44, the cell whose colour is checked below.
  EXPECT_TRUE(s.shows_rows(
      7, 7, {"  Drawing Date (MM/DD/YY): {_ /  /  }      <------  Enter DATE To Be DELETED"}));
  EXPECT_EQ(s.colours(7, 3), kBrightWhiteOnRed);
  EXPECT_EQ(s.colours(7, 29), kBlinkingLightCyanOnRed);
  EXPECT_EQ(s.colours(7, 44), kLightCyanOnRed);
}

TEST(BankDelete, AWrongKeyInTheDateIsAnsweredInYellow) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5});
  // 13 is refused as a month as soon as its second digit is typed.
  s.keep_pause_snapshots().keys(kDelete).keys("13");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  ASSERT_EQ(texts_at_pauses(s, 3500, 8, 1),
            std::vector<std::string>{"    INVALID ENTRY - TRY AGAIN"});
  // Snapshot 0 belongs to the 6000 pause of the prompt, so the message is in snapshot 1. It starts
  // at column 5, after four blanks.
  EXPECT_EQ(s.screen_at_pause(1).at(8, 5).fg, colour::kYellow);
  // The prompt comes again with its hint and its pause.
  EXPECT_EQ(s.events().back(), (ConsoleEvent{ConsoleEvent::Kind::Pause, 6000, {}}));
  EXPECT_TRUE(s.shows(7, 28, "{_ /  /  }"));
}

// y deletes the drawing and n declines further deletions. The 3500 pause is the one that shows the
// result; a deletion makes no beep, unlike a date that is not found.
TEST(BankDelete, PausesOfOneDeletion) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5});
  s.keys(kDelete).keys("010589").keys("yn");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.pauses(), (std::vector<long>{6000, 750, 3500, 1500}));
  EXPECT_EQ(s.beeps(), 0);
}

TEST(BankDelete, DeletingTheOnlyDrawingLeavesTheHeaderOnly) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5});
  s.keep_pause_snapshots().keys(kDelete).keys("010589").keys("yn");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.file("a/numbers.zyn"), rewritten(kOneBonus, {}));
  EXPECT_EQ(texts_at_pauses(s, 3500, 14, 24),
            std::vector<std::string>{"Ok, Record has been DELETED....."});
  // Back on the bank screen, which recounts.
  EXPECT_TRUE(s.shows(18, 14, " DATA BASE SIZE:   0"));
}

// The date matches the first and the last line. The first n keeps kJan5Again and the second
// declines further deletions, yet the pass goes on and offers kJan5, which y then deletes.
TEST(BankDelete, OneOfTwoDrawingsOfADateIsDeletedTheOtherKeptWithoutMissingBonus) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5Again, kFeb2, kJan5});
  s.keep_pause_snapshots().keys(kDelete).keys("010589").keys("nn").keys("yn");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // The kept drawing loses the second bonus number a one-bonus game does not have.
  EXPECT_EQ(s.file("a/numbers.zyn"),
            rewritten(kOneBonus, {R"("010589",10,20,30,40,45,49,11,0)", kFeb2}));
  EXPECT_EQ(texts_at_pauses(s, 3500, 14, 24),
            (std::vector<std::string>{"Ok, NO DELETION has been made.....",
                                      "Ok, Record has been DELETED....."}));
  EXPECT_TRUE(s.shows(4, 28, "THE WINNING NUMBERS BANK"));
}

TEST(BankDelete, TheSecondDrawingOfTheDateIsOfferedAfterTheMoreQuestion) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5, kFeb2, kJan5Again});
  s.keys(kDelete).keys("010589").keys("n");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(12, 16, "Do You Want To Make Any OTHER DELETIONS (Y/N)? _"));
  // Row 14 held the result message; it has to be blank again by the time the question is asked on
  // row 12.
  EXPECT_EQ(s.row_trimmed(14), "");

  Scenario next;
  set_up_bank(next, kOneBonus, {kJan5, kFeb2, kJan5Again});
  // x is neither yes nor no and moves the pass on to the next match just as n does. kFeb2 lies
  // between the two and is not offered.
  next.keys(kDelete).keys("010589").keys("nx");
  ASSERT_EQ(next.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(next.shows(7, 43, "01/05/89 10 20 30 40 45 49"));
}

// The first n keeps the drawing, but keeping it still puts its line through the rewrite, where
// both bonus fields come out as 0.
TEST(BankDelete, AKeptDrawingInAGameWithoutBonusNumbersIsWrittenWithZeros) {
  Scenario s;
  set_up_bank(s, kNoBonus, {kFeb2});
  s.keys(kDelete).keys("020289").keys("nn");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.file("a/numbers.zyn"), rewritten(kNoBonus, {R"("020289",1,2,3,4,5,6,0,0)"}));
}

TEST(BankDelete, YesToMoreDeletionsStartsTheActionAnew) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5, kFeb2});
  s.keys(kDelete).keys("010589").keys("yy");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // kFeb2 stands after the deleted line, so its presence shows that the rest of the file was
  // carried over before the action started anew.
  EXPECT_EQ(s.file("a/numbers.zyn"), rewritten(kOneBonus, {kFeb2}));
  EXPECT_TRUE(s.shows(7, 28, "{_ /  /  }"));
  // The heading over the record box is gone, so nothing of the deleted drawing's display stays
  // beside the new date prompt.
  EXPECT_EQ(s.row_trimmed(5), "");
}

TEST(BankDelete, NothingFoundSaysSoAndAsksForMoreDeletions) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5, kFeb2});
  s.keys(kDelete).keys("070789");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(12, 25, "NO DATE MATCH FOUND IN DATA BASE...."));
  // The message takes row 12 here, so the question moves down to row 14, with its mark at column
  // 20 + 47 = 67.
  EXPECT_EQ(s.text_at(14, 20, 48), "Do You Want To Make Any OTHER DELETIONS (Y/N)? _");
  EXPECT_EQ(s.colours(14, 67), kBlinkingYellowOnRed);
  EXPECT_EQ(s.beeps(), 1);
  // The pass rewrites the file even when no drawing matched, so the drawings are unchanged but in
  // rewritten form.
  EXPECT_EQ(s.file("a/numbers.zyn"), rewritten(kOneBonus, {kJan5, kFeb2}));

  Scenario back;
  set_up_bank(back, kOneBonus, {kJan5});
  back.keys(kDelete).keys("070789n");
  ASSERT_EQ(back.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(back.shows(4, 28, "THE WINNING NUMBERS BANK"));
}

TEST(BankDelete, EscAtTheDateReturnsWithoutARewrite) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5});
  s.keys(kDelete).keys("0<Esc>");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // Esc in the middle of the month ends the action before a pass over the file begins, so the file
  // keeps the form it was set up in.
  EXPECT_EQ(s.file("a/numbers.zyn"), appended({kJan5}));
  EXPECT_TRUE(s.shows(4, 28, "THE WINNING NUMBERS BANK"));
}

}  // namespace
}  // namespace quorvix
