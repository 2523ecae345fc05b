// Entry of the winning numbers of a drawing, position by position: range,
// duplicate and limit checks with their messages, bonus positions asked or
// skipped by the bonus settings, redisplay with a leading zero. Typed through
// the add action (date 01/05/89) and the update action.
#include "tests/scenario/bank_fixture.h"

namespace quorvix {
namespace {

using namespace testing::bank;
using testing::RunEnd;
using testing::Scenario;

// The leading blanks belong to the expected text: texts_at_pauses reads from column 1 and trims
// blanks at the right end alone. They put the first letter at column 5 here and in kMatch, and at
// column 3 in kLimit.
constexpr std::string_view kInvalid = "    INVALID ENTRY - TRY AGAIN";
constexpr std::string_view kMatch = "    INVALID ENTRY - NUMBER MATCH";
constexpr std::string_view kLimit = "  NUMBER EXCEEDS PICK FROM NUMBER";

// One script of number keys with the line it must leave in the database. The date is always
// 01/05/89, so each stored line starts with "010589".
struct NumberCase {
  const char* name;
  std::string_view setup;
  std::string_view keys;    // every position, refused keys included
  std::string_view stored;  // the drawing line
  std::vector<std::string_view> messages;  // row 17, in order
};

class BankNumbers : public ::testing::TestWithParam<NumberCase> {};

// The database starts with its header alone, so the file afterwards must be exactly one header and
// the one line typed. The final "y" answers the confirmation; a position that took too few or too
// many keys would shift the later entries and change the stored line.
TEST_P(BankNumbers, AreCheckedPositionByPositionAndStoredInTheOrderTyped) {
  const NumberCase& c = GetParam();
  Scenario s;
  set_up_bank(s, c.setup, {});
  s.keep_pause_snapshots().keys(kAdd).keys("010589").keys(c.keys).keys("y");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // The expected header is the setup line, not the stale one set_up_bank wrote: adding to a
  // database without drawings also brings its header up to date.
  EXPECT_EQ(s.file("a/numbers.zyn"), rewritten(c.setup, {c.stored}));
  std::vector<std::string> expected(c.messages.begin(), c.messages.end());
  // A run pauses for other things too, such as the hint. The length of 3500 steps picks out the
  // messages, and comparing whole lists checks their number and order as well.
  EXPECT_EQ(texts_at_pauses(s, 3500, 17, 1), expected);
  // One beep for each refusal and none for an accepted number, so a case without messages must
  // stay silent.
  EXPECT_EQ(s.beeps(), static_cast<int>(c.messages.size()));
  // A message must not outlive its pause: at the end of the run its row is blank again.
  EXPECT_EQ(s.row_trimmed(17), "");
}

// Two digits complete a number by themselves, one digit needs <Enter>. OneBonus therefore reads
// 49, 4, 1, 12, 23, 34 and bonus 7, with 0 stored for the eighth position. A refused entry is
// asked again at the same position: DuplicateMainRefused takes 05, refuses 5, takes 12, refuses
// 05, then goes on with 23. Zero is refused at a main position but accepted as a bonus. A bonus
// may not equal a main number, yet the second may equal the first, as 07 and 07 do.
INSTANTIATE_TEST_SUITE_P(Rules, BankNumbers,
                         ::testing::Values(NumberCase{"OneBonus",
                                                      kOneBonus,
                                                      "494<Enter>1<Enter>1223347<Enter>",
                                                      R"("010589",49,4,1,12,23,34,7,0)",
                                                      {}},
                                           NumberCase{"MainZeroRefused",
                                                      kOneBonus,
                                                      "0<Enter>"
                                                      "00"
                                                      "492<Enter>3344454612",
                                                      R"("010589",49,2,33,44,45,46,12,0)",
                                                      {kInvalid, kInvalid}},
                                           NumberCase{"AboveHighestRefused",
                                                      kOneBonus,
                                                      "50"
                                                      "0102030405068<Enter>",
                                                      R"("010589",1,2,3,4,5,6,8,0)",
                                                      {kLimit}},
                                           NumberCase{"DuplicateMainRefused",
                                                      kOneBonus,
                                                      "05"
                                                      "5<Enter>"
                                                      "12"
                                                      "05"
                                                      "2334404107",
                                                      R"("010589",5,12,23,34,40,41,7,0)",
                                                      {kMatch, kMatch}},
                                           NumberCase{"LetterEscAndLetterSecondRefused",
                                                      kOneBonus,
                                                      "x<Esc>1x"
                                                      "0102030405060<Enter>",
                                                      R"("010589",1,2,3,4,5,6,0,0)",
                                                      {kInvalid, kInvalid, kInvalid}},
                                           NumberCase{"BonusZeroAccepted",
                                                      kOneBonus,
                                                      "01020304050600",
                                                      R"("010589",1,2,3,4,5,6,0,0)",
                                                      {}},
                                           NumberCase{"BonusEqualToAMainNumberRefused",
                                                      kOneBonus,
                                                      "010203040506"
                                                      "06"
                                                      "50"
                                                      "07",
                                                      R"("010589",1,2,3,4,5,6,7,0)",
                                                      {kMatch, kLimit}},
                                           NumberCase{"SecondBonusEqualToTheFirstAccepted",
                                                      kTwoBonus,
                                                      "0102030405060707",
                                                      R"("010589",1,2,3,4,5,6,7,7)",
                                                      {}},
                                           NumberCase{"SecondBonusEqualToAMainNumberRefused",
                                                      kTwoBonus,
                                                      "01020304050607"
                                                      "1<Enter>"
                                                      "0<Enter>",
                                                      R"("010589",1,2,3,4,5,6,7,0)",
                                                      {kMatch}},
                                           NumberCase{"NoBonusNumbersSkipsSevenAndEight",
                                                      kNoBonus,
                                                      "010203040506",
                                                      R"("010589",1,2,3,4,5,6,0,0)",
                                                      {}},
                                           NumberCase{"BonusFlagNoSkipsThemWhateverTheCode",
                                                      R"("A","n","2",7,49)",
                                                      "010203040506",
                                                      R"("010589",1,2,3,4,5,6,0,0)",
                                                      {}}),
                         [](const auto& test_info) { return std::string(test_info.param.name); });

// The game has two bonus numbers so that all eight fields are drawn. In the add action position n
// stands on row 8 + n: number 1 on row 9, the second bonus on row 16.
TEST(BankNumberEntry, LabelsFieldsAndRedisplayWithALeadingZero) {
  Scenario s;
  set_up_bank(s, kTwoBonus, {});
  // Read as 07, 8, 10, 20, 30, 40, 45 and 46. The keys stop before the confirmation is answered,
  // which leaves the filled form on the screen for the checks.
  s.keys(kAdd).keys("010589").keys("078<Enter>102030404546");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(9, 1, "  Lottery Winning Number 1 :  {07}"));
  // The number typed as "8<Enter>" is shown as 08, like one typed with both digits.
  EXPECT_EQ(s.text_at(10, 1, 34), "  Lottery Winning Number 2 :  {08}");
  EXPECT_EQ(s.text_at(14, 1, 34), "  Lottery Winning Number 6 :  {40}");
  EXPECT_EQ(s.text_at(15, 1, 34), "  ADD Winning BONUS NUMBER :  {45}");
  EXPECT_EQ(s.text_at(16, 1, 34), "  2ND Winning BONUS NUMBER :  {46}");
  EXPECT_EQ(s.colours(9, 3), kLightCyanOnBlue);
  // The braces stand at columns 31 and 34 with the two digits between them, so the colours are
  // looked at on a brace and on a digit separately.
  EXPECT_EQ(s.colours(9, 31), kYellowOnBlue);
  EXPECT_EQ(s.colours(9, 32), kBrightWhiteOnBlue);
  EXPECT_EQ(s.colours(9, 34), kYellowOnBlue);
  EXPECT_EQ(s.colours(15, 3), kYellowOnBlue);
  EXPECT_EQ(s.colours(16, 32), kLightGreenOnBlue);
}

// The echo exists just while the message is up, so it is read from a snapshot. The final screen
// shows what follows: the same field, emptied and waiting for a new number.
TEST(BankNumberEntry, EscIsEchoedAsABlankAndRefusedLikeAnyWrongKey) {
  Scenario s;
  set_up_bank(s, kOneBonus, {});
  s.keep_pause_snapshots().keys(kAdd).keys("010589").keys("<Esc>");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // This must hold before the snapshot below is used: it proves that exactly one message was
  // shown.
  ASSERT_EQ(texts_at_pauses(s, 3500, 17, 1), std::vector<std::string>{std::string(kInvalid)});
  // Pauses: the hint, then the message.
  const Cell& echo = s.screen_at_pause(1).at(9, 32);
  EXPECT_EQ(echo.glyph, ' ');
  EXPECT_EQ(testing::colours_of(echo), kBrightWhiteOnBlue);
  // No key follows <Esc>, so the run ends with the cursor back in the first place of field 1.
  EXPECT_EQ(s.text_at(9, 31, 4), "{_ }");
}

// The second bonus field must be neither asked nor drawn: row 16 stays blank and the question
// comes straight after position 7.
TEST(BankNumberEntry, AOneBonusGameAsksOnlyPositionSeven) {
  Scenario s;
  set_up_bank(s, kOneBonus, {});
  s.keys(kAdd).keys("010589").keys("01020304050607");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(15, 1, "  ADD Winning BONUS NUMBER :  {07}"));
  EXPECT_EQ(s.row_trimmed(16), "");
  EXPECT_EQ(s.text_at(18, 4, 30), "Is This Entry CORRECT (Y/N)? _");
  // The question starts at column 4 and is 30 characters long with its cursor, which puts the
  // blinking underscore at column 33.
  EXPECT_EQ(s.colours(18, 33), kBlinkingBrightWhiteOnBlue);
}

// Both bonus rows, 15 and 16, stay blank, and six numbers are enough to reach the question.
TEST(BankNumberEntry, WithoutBonusNumbersTheConfirmationFollowsPositionSix) {
  Scenario s;
  set_up_bank(s, kNoBonus, {});
  s.keys(kAdd).keys("010589").keys("010203040506");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows_rows(15, 15, {""}));
  EXPECT_EQ(s.row_trimmed(16), "");
  EXPECT_EQ(s.text_at(18, 4, 30), "Is This Entry CORRECT (Y/N)? _");
}

// The message colours of both modes.
struct MessageCase {
  const char* name;
  // Chooses the action, and with it the row of the message and the keys that lead to position 1.
  bool update;
  std::string_view keys;  // numbers up to and including the refused one
  std::string_view text;  // at the error row from column 1, trimmed
  // Where the first letter of the message stands, counted from 1: after four blanks that is 5,
  // after two it is 3.
  int column;
  Colours colours;
};

class BankNumberMessages : public ::testing::TestWithParam<MessageCase> {};

// The colours have to be read while the message is still up, so the test finds the pause that
// showed it and looks at the snapshot taken there.
TEST_P(BankNumberMessages, HaveTheColoursOfTheirModeAndPosition) {
  const MessageCase& c = GetParam();
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5});
  // Snapshots must be asked for before the run, since both texts_at_pauses and screen_at_pause
  // read them afterwards.
  s.keep_pause_snapshots();
  if (c.update) {
    // The date is that of kJan5, the one drawing in the database; the keys after it lead on to the
    // first number.
    s.keys(kUpdate).keys("010589").keys("y010589y");
  } else {
    // A date other than the one already stored in kJan5.
    s.keys(kAdd).keys("030389");
  }
  s.keys(c.keys);
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // The row below the eighth field: the fields take rows 9 to 16 when adding and rows 12 to 19
  // when updating.
  const int error_row = c.update ? 20 : 17;
  // Exactly one message also means that the numbers typed before the refused one were accepted. It
  // guarantees too that the loop below finds its pause.
  ASSERT_EQ(texts_at_pauses(s, 3500, error_row, 1), std::vector<std::string>{std::string(c.text)});
  // Snapshots are numbered by pause, not by event, so other events are skipped. The loop stops
  // before counting the message's own pause: with one pause ahead of it, the index is 1.
  std::size_t pause = 0;
  for (std::size_t i = 0; i < s.events().size(); ++i) {
    if (s.events()[i].kind != ConsoleEvent::Kind::Pause) continue;
    if (s.events()[i].steps == 3500) break;
    ++pause;
  }
  const Cell& cell = s.screen_at_pause(pause).at(error_row, c.column);
  EXPECT_EQ(testing::colours_of(cell), c.colours);
}

// An invalid entry is light red in both modes. When adding, match and limit share light green;
// when updating, a match is yellow, and the limit is black at a main position but light green at a
// bonus position. UpdateBonusMatch also shows that the old numbers of the record do not count as
// duplicates: kJan5 holds a 5, yet 05 passes at position five and the single message comes from
// the repeated 06.
INSTANTIATE_TEST_SUITE_P(
    Modes, BankNumberMessages,
    ::testing::Values(
        MessageCase{"AddInvalid", false, "x", kInvalid, 5, kLightRedOnBlue},
        MessageCase{"AddMatch", false, "0101", kMatch, 5, kLightGreenOnBlue},
        MessageCase{"AddLimit", false, "50", kLimit, 3, kLightGreenOnBlue},
        MessageCase{"AddBonusLimit", false, "01020304050650", kLimit, 3, kLightGreenOnBlue},
        MessageCase{"UpdateInvalid", true, "0<Enter>", kInvalid, 5, kLightRedOnCyan},
        MessageCase{"UpdateMatchAtPositionTwo", true, "0909", kMatch, 5, kYellowOnCyan},
        MessageCase{"UpdateBonusMatch", true, "01020304050606", kMatch, 5, kYellowOnCyan},
        MessageCase{"UpdateLimitAtAMainPosition", true, "0150", kLimit, 3, kBlackOnCyan},
        MessageCase{"UpdateLimitAtABonusPosition", true, "01020304050650", kLimit, 3,
                    kLightGreenOnCyan}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

// Updating puts position n on row 11 + n, three rows lower than adding. Eight different numbers,
// each its own position, would show a value that landed in the wrong field.
TEST(BankNumberEntry, UpdateModeLabelsAndFieldsOnRowsTwelveToNineteen) {
  Scenario s;
  set_up_bank(s, kTwoBonus, {kJan5});
  s.keys(kUpdate).keys("010589").keys("y010589y").keys("0102030405060708");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(12, 1, "  Lottery Winning Number 1 :  {01}"));
  EXPECT_EQ(s.text_at(18, 1, 34), "  ADD Winning BONUS NUMBER :  {07}");
  EXPECT_EQ(s.text_at(19, 1, 34), "  2ND Winning BONUS NUMBER :  {08}");
  EXPECT_EQ(s.colours(12, 3), kBlueOnLightGreen);
  EXPECT_EQ(s.colours(12, 31), kRedOnCyan);
  EXPECT_EQ(s.colours(12, 32), kBrightWhiteOnCyan);
  // The bonus label has colours of its own here, unlike the label of a main number on row 12.
  EXPECT_EQ(s.colours(18, 3), kCyanOnRed);
  EXPECT_EQ(s.colours(19, 33), kLightGreenOnCyan);
}

}  // namespace
}  // namespace quorvix
