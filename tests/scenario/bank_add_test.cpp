// The add action: a drawing typed, confirmed and appended; the list of the
// drawings added in one visit with its growing frame and its wrap; the check
// for a date already recorded with its replace and another-date dialogues.
#include "tests/scenario/bank_fixture.h"

namespace quorvix {
namespace {

using namespace testing::bank;
using testing::RunEnd;
using testing::Scenario;

// The numbers of kJan5 typed in a one-bonus game, bonus 7 as "7" and Enter.
constexpr std::string_view kJan5Numbers = "0512233440417<Enter>";
// The line the file must hold once 030389 and kJan5Numbers are typed. The bonus typed as 7 and
// Enter is stored as a plain 7, and the last field is 0 because a one-bonus game asks for no
// second bonus number.
constexpr std::string_view kNewLine = R"("030389",5,12,23,34,40,41,7,0)";

// The six digits serve both as the keys to type and as the stored date field, so 9 gives 010990
// and 14 gives 011490. The month is fixed at January, so i has to stay within 1 to 31 for the
// entry to accept it.
std::string two_digit_date(int i) {
  // Distinct dates 01/01/90, 01/02/90, ...
  std::string day = (i < 10 ? "0" : "") + std::to_string(i);
  return "01" + day + "90";
}

TEST(BankAdd, TitleScreenWithHintForAPauseAndTheDateField) {
  Scenario s;
  set_up_bank(s, kOneBonus, {});
  // Nothing follows kAdd in the script, so the run stops waiting for the first key of the date and
  // the final screen is the empty prompt. The snapshots are needed because the hint is gone by
  // then.
  s.keep_pause_snapshots().keys(kAdd);
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(3, 27, "ADD WINNING LOTTERY NUMBERS"));
  EXPECT_EQ(s.colours(3, 27), kBrightWhiteOnBlue);
  EXPECT_EQ(s.text_at(5, 9, 22), "ENTER DATE AND NUMBERS");
  EXPECT_TRUE(testing::shows_title_frame(s.screen(), {.notice = kBankNotice,
                                                      .colours = kYellowOnBlue,
                                                      .title = "ADD WINNING LOTTERY NUMBERS",
                                                      .title_column = 27,
                                                      .title_colours = kBrightWhiteOnBlue}));
  EXPECT_EQ(s.screen().border(), colour::kBlue);
  // Event 0 is the key that chose the action. The 6000 pause comes straight after it, so the hint
  // has stood and been blanked before a date key is read.
  ASSERT_EQ(s.events().at(0).kind, ConsoleEvent::Kind::KeyRead);
  EXPECT_EQ(s.events().at(1), (ConsoleEvent{ConsoleEvent::Kind::Pause, 6000, {}}));
  // row_text is cut with offsets from 0, while shows and text_at count columns from 1, so offset
  // 31 is column 32. The hint is 19 characters long.
  EXPECT_EQ(s.screen_at_pause(0).row_text(22).substr(31, 19), "(Press ESC To EXIT)");
  EXPECT_EQ(s.row_trimmed(22), "");
  EXPECT_EQ(s.row_trimmed(7), "  Drawing Date (MM/DD/YY): {_ /  /  }");
  EXPECT_EQ(s.colours(7, 3), kYellowOnBlue);
  // Column 28 holds the opening brace and column 29 the mark where the next key goes; the mark
  // blinks, the label does not.
  EXPECT_EQ(s.colours(7, 29), kBlinkingBrightWhiteOnBlue);
}

TEST(BankAdd, AppendsTheDrawingAndListsItInTheFrame) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5, kFeb2});
  s.keys(kAdd).keys("030389").keys(kJan5Numbers).keys("y");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // Stopped at "ADD Another": the drawing is already on disk, appended at the end.
  EXPECT_EQ(s.file("a/numbers.zyn"), rewritten(kOneBonus, {kJan5, kFeb2, kNewLine}));
  EXPECT_TRUE(s.shows(18, 4, "Is This Entry CORRECT (Y/N)? y"));
  // The label fills 22 columns and the count is right-aligned in the next four, 67 to 70. Two
  // drawings on file and one added give 3, and column 70 below is that digit, in its own colour.
  EXPECT_EQ(s.text_at(5, 45, 26), "WINNING NUMBER RECORD:   3");
  EXPECT_EQ(s.colours(5, 45), kLightCyanOnBlue);
  EXPECT_EQ(s.colours(5, 70), kYellowOnBlue);
  EXPECT_TRUE(testing::shows_box(s.screen(), kRecordBox, kLightGreenOnBlue));
  // The row begins with a blank at column 42, so the date starts at 43, the six numbers at 52, 55
  // and so on up to 67, and the first bonus at 70. The bonus typed as a single 7 is listed as 07.
  EXPECT_TRUE(s.shows(7, 42, " 03/03/89 05 12 23 34 40 41 07    "));
  EXPECT_EQ(s.colours(7, 43), kLightRedOnBlack);
  EXPECT_EQ(s.colours(7, 52), kBrightWhiteOnBlack);
  EXPECT_EQ(s.colours(7, 70), kLightGreenOnBlack);
  EXPECT_EQ(s.text_at(21, 16, 50), "Do You Want To ADD Another WINNING Number (Y/N)? _");
}

// One game setup with the keys for it. The keys must fill the positions the setup asks and no
// more, because the y sent after them is meant for the CORRECT question.
struct ListedBonusCase {
  const char* name;
  std::string_view setup;
  std::string_view numbers;  // the keys of every position asked
  std::string_view listed;   // columns 70-74 of the list row
};

class BankAddListedBonus : public ::testing::TestWithParam<ListedBonusCase> {};

TEST_P(BankAddListedBonus, ShowsTheBonusNumbersOnlyWhenTheFlagReadsYes) {
  Scenario s;
  set_up_bank(s, GetParam().setup, {});
  s.keys(kAdd).keys("030389").keys(GetParam().numbers).keys("y");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // Five columns are compared so that the blanks count too: a second bonus would stand at 73 and
  // 74, which a one-bonus game must leave empty.
  EXPECT_TRUE(s.shows(7, 70, GetParam().listed));
}

INSTANTIATE_TEST_SUITE_P(
    Setups, BankAddListedBonus,
    ::testing::Values(ListedBonusCase{"NoBonus", kNoBonus, "010203040506", "     "},
                      ListedBonusCase{"OneBonus", kOneBonus, "01020304050607", "07   "},
                      ListedBonusCase{"TwoBonus", kTwoBonus, "0102030405060709", "07 09"},
                      // A flag neither yes nor no: the number is asked, not listed.
                      ListedBonusCase{"FlagNeitherYesNorNo", R"("A","X","1",7,49)",
                                      "01020304050607", "     "}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

// A database named in capitals, as copied from the old diskettes, is the
// database: counted, appended to and rewritten under the name it has.
TEST(BankAdd, ADatabaseNamedInCapitalsIsUsedAndKeepsItsName) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5, kFeb2});
  // Read before without_file removes the lower-case name, so that the same text can be put back
  // under the name in capitals.
  const std::string database = s.file("a/numbers.zyn");
  s.without_file("a/numbers.zyn").with_file("a/NUMBERS.ZYN", database);
  // The first y confirms the new drawing, the second asks for another one, and the y after 010589
  // accepts the override, which leads to a rewrite and not just an append.
  s.keys(kAdd).keys("030389").keys(kJan5Numbers).keys("yy").keys("010589y").keys(kJan5Numbers);
  s.keys("y");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // Two drawings and the appended one make 3. The replacement takes one drawing out and puts one
  // in, so the count does not go on to 4.
  EXPECT_TRUE(s.shows(5, 45, "WINNING NUMBER RECORD:   3"));
  // The replacing rewrite's header carries the visit's own count, 3.
  EXPECT_EQ(s.file("a/NUMBERS.ZYN"),
            rewritten(R"("A","Y","1",3,49)", {kFeb2, kNewLine, R"("010589",5,12,23,34,40,41,7,0)"}));
  // A rewrite that used the lower-case name would leave a second database beside the one in
  // capitals.
  EXPECT_FALSE(s.exists("a/numbers.zyn"));
}

TEST(BankAdd, NoToAddAnotherReturnsToTheBankScreenWhichRecounts) {
  Scenario s;
  set_up_bank(s, kTwoBonus, {kJan5});
  // The flag starts at 0, so the 1 expected at the end can only have been written during this run.
  s.with_file("sort.zyn", "0\r\n");
  // 7 with Enter and then 09 fill the two bonus positions; y stores the drawing and n declines
  // another.
  s.keys(kAdd).keys("030389").keys("0512233440417<Enter>09").keys("yn");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.file("a/numbers.zyn"),
            rewritten(kTwoBonus, {kJan5, R"("030389",5,12,23,34,40,41,7,9)"}));
  EXPECT_TRUE(s.shows(18, 14, " DATA BASE SIZE:   2"));
  EXPECT_EQ(s.text_at(19, 35, 32), "03/03/89 05-12-23-34-40-41-07-09");
  EXPECT_EQ(s.file("sort.zyn"), "1\r\n");
}

TEST(BankAdd, SecondDrawingGrowsTheFrameByARow) {
  Scenario s;
  set_up_bank(s, kNoBonus, {});
  s.keys(kAdd).keys("030389051223344041yy").keys("040489010203040506y");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // The header says 1 although two drawings follow. It was written by the check pass for the
  // second date, when one drawing was on file, and the append after it leaves the header alone.
  EXPECT_EQ(s.file("a/numbers.zyn"), rewritten(R"("A","N","0",1,49)",
                                                {R"("030389",5,12,23,34,40,41,0,0)",
                                                 R"("040489",1,2,3,4,5,6,0,0)"}));
  // The list box grows by a row for each drawing added.
  EXPECT_TRUE(testing::shows_box(s.screen(), {.top = 6, .left = 41, .bottom = 9, .right = 76},
                                 kLightGreenOnBlue));
  EXPECT_TRUE(s.shows(7, 42, " 03/03/89 05 12 23 34 40 41       "));
  EXPECT_TRUE(s.shows(8, 42, " 04/04/89 01 02 03 04 05 06       "));
  EXPECT_EQ(s.text_at(5, 67, 4), "   2");
  // The labels stay; the fields were emptied for the second drawing.
  EXPECT_EQ(s.text_at(9, 1, 34), "  Lottery Winning Number 1 :  {01}");
  EXPECT_EQ(s.row_trimmed(15), "");  // no bonus positions in this game
}

// The list has thirteen rows, 7 to 19, so drawing i stands on row 7 + (i - 1) % 13: the thirteenth
// on row 19, the fourteenth back on row 7.
TEST(BankAdd, TheFourteenthDrawingOfAVisitIsListedOnRowSevenAgain) {
  Scenario s;
  set_up_bank(s, kNoBonus, {});
  s.keys(kAdd);
  // 13 and not 14, because the last header is written while the fourteenth date is checked, before
  // that drawing is appended.
  std::string expected = std::string(R"("A","N","0",13,49)") + "\r\n";
  for (int i = 1; i <= 14; ++i) {
    s.keys(two_digit_date(i)).keys("010203040506y");
    // This y answers the question for another drawing. It is left out after the last one, so the
    // run stops there with the list still on the screen.
    if (i < 14) s.keys("y");
    expected += "\"" + two_digit_date(i) + "\",1,2,3,4,5,6,0,0\r\n";
  }
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.file("a/numbers.zyn"), expected);
  EXPECT_TRUE(s.shows(7, 43, "01/14/90"));
  // The wrap overwrites row 7 alone; the rows below keep the earlier drawings of the visit.
  EXPECT_EQ(s.text_at(8, 43, 8), "01/02/90");
  EXPECT_EQ(s.text_at(19, 43, 8), "01/13/90");
  // The frame stays as drawn after the thirteenth drawing.
  EXPECT_TRUE(testing::shows_box(s.screen(), {.top = 6, .left = 41, .bottom = 20, .right = 76},
                                 kLightGreenOnBlue));
  // The count goes on past the wrap, as it counts drawings and not list rows.
  EXPECT_EQ(s.text_at(5, 67, 4), "  14");
}

TEST(BankAdd, EscAtTheDateReturnsToTheBankScreenAndWritesNothing) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5});
  s.keys(kAdd).keys("01<Esc>");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // Esc comes before the date is complete, so no check pass has run and the file is expected as
  // set up, not in its rewritten form.
  EXPECT_EQ(s.file("a/numbers.zyn"), appended({kJan5}));
  EXPECT_TRUE(s.shows(4, 28, "THE WINNING NUMBERS BANK"));
}

TEST(BankAdd, AnyKeyButYesAtCorrectEmptiesTheFieldsAndAsksTheDateAgain) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5});
  s.keys(kAdd).keys("030389").keys(kJan5Numbers).keys("n");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // The complete date has already caused a check pass, so the file is in rewritten form even
  // though the typed drawing was not stored.
  EXPECT_EQ(s.file("a/numbers.zyn"), rewritten(kOneBonus, {kJan5}));
  EXPECT_TRUE(s.shows_rows(18, 18, {""}));
  EXPECT_EQ(s.row_trimmed(7), "  Drawing Date (MM/DD/YY): {_ /  /  }");
  EXPECT_EQ(s.row_trimmed(9), "  Lottery Winning Number 1 :  {  }");
  EXPECT_EQ(s.row_trimmed(15), "  ADD Winning BONUS NUMBER :  {  }");
}

// X is the exception among the keys that are not yes: it leaves the action instead of asking for
// the date again.
TEST(BankAdd, XAtCorrectReturnsToTheBankScreenWithoutWriting) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5});
  s.keys(kAdd).keys("030389").keys(kJan5Numbers).keys("X");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.file("a/numbers.zyn"), rewritten(kOneBonus, {kJan5}));
  EXPECT_TRUE(s.shows(18, 14, " DATA BASE SIZE:   1"));
}

// The existing-date check.

constexpr std::string_view kReplacing = R"("010589",10,20,30,40,45,49,11,0)";
// The keys that produce kReplacing: six numbers of two digits, then 11 for the bonus. The closing
// 0 of the line is not typed, since the game asks for one bonus number.
constexpr std::string_view kReplacingKeys = "10203040454911";

TEST(BankAddExistingDate, AsksWhetherToOverrideAndKeepsTheOldDrawingWhileTheNewIsTyped) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5, kFeb2});
  s.keep_pause_snapshots().keys(kAdd).keys("010589y");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // The message is read from the snapshot at the 3500 pause, because row 21 has been blanked again
  // by the time the run stops. At that pause the override question has not been added to the row
  // yet.
  auto messages = texts_at_pauses(s, 3500, 21, 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "             This DATE Already Exists....");
  EXPECT_EQ(s.beeps(), 1);
  // The check pass rewrote the file with a fresh header; the old drawing is still there.
  EXPECT_EQ(s.file("a/numbers.zyn"), rewritten(kOneBonus, {kJan5, kFeb2}));
  EXPECT_TRUE(s.shows_rows(21, 21, {""}));
  EXPECT_EQ(s.row_trimmed(9), "  Lottery Winning Number 1 :  {_ }");
}

TEST(BankAddExistingDate, TheOverrideQuestionWaitsAtColumn69) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5});
  s.keys(kAdd).keys("010589");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // The text starts at column 14 and its answer mark is the 56th character, which puts it at
  // column 69. The mark blinks, the text before it does not.
  EXPECT_TRUE(s.shows(21, 14, "This DATE Already Exists.... .....OVERRIDE DATE (Y/N)? _"));
  EXPECT_EQ(s.colours(21, 69), kBlinkingYellowOnBlue);
  EXPECT_EQ(s.colours(21, 14), kYellowOnBlue);
}

TEST(BankAddExistingDate, ReplacingDropsTheOldDrawingOnlyWhenTheNewOneIsStoredAtTheEnd) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5, kFeb2});
  s.keys(kAdd).keys("010589y").keys(kReplacingKeys).keys("y");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // The new drawing goes to the end and does not take the old one's place, so kFeb2 now comes
  // first.
  EXPECT_EQ(s.file("a/numbers.zyn"), rewritten(kOneBonus, {kFeb2, kReplacing}));
  EXPECT_FALSE(s.exists("a/numbers.zyn.tmp"));
  EXPECT_TRUE(s.shows(7, 43, "01/05/89 10 20 30 40 45 49 11   "));
  // A replacing drawing has its date listed in yellow, where a newly added one has light red on
  // black.
  EXPECT_EQ(s.colours(7, 43), kYellowOnBlue);
  EXPECT_EQ(s.colours(7, 52), kBrightWhiteOnBlack);
  // One drawing dropped and one stored leave the count at 2.
  EXPECT_EQ(s.text_at(5, 67, 4), "   2");
}

TEST(BankAddExistingDate, PausesAndBeepsOfAReplacingEntry) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5});
  s.keys(kAdd).keys("010589y").keys(kReplacingKeys).keys("yn");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // 6000 belongs to the hint and 3500 to the message that the date exists. The order is part of
  // the check, since pauses() is compared as a whole list.
  EXPECT_EQ(s.pauses(), (std::vector<long>{6000, 3500, 1500, 1000, 1000}));
  EXPECT_EQ(s.beeps(), 1);
}

TEST(BankAddExistingDate, PausesOfANotReplacedDate) {
  // The another-date answer has no pause of its own; only a yes pauses before
  // the row is blanked.
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5});
  s.keys(kAdd).keys("010589nn");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.pauses(), (std::vector<long>{6000, 3500, 1500}));

  // The same entry with a yes to another date: the list must differ from the one above by the
  // closing 1500 alone.
  Scenario again;
  set_up_bank(again, kOneBonus, {kJan5});
  again.keys(kAdd).keys("010589ny");
  ASSERT_EQ(again.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(again.pauses(), (std::vector<long>{6000, 3500, 1500, 1500}));
}

// Two drawings share the date here. kJan5 is dropped, while kJan5Again stays, so the date is on
// file twice again once kReplacing is stored.
TEST(BankAddExistingDate, OnlyTheFirstDrawingOfTheDateIsReplaced) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5, kFeb2, kJan5Again});
  s.keys(kAdd).keys("010589y").keys(kReplacingKeys).keys("y");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.file("a/numbers.zyn"), rewritten(kOneBonus, {kFeb2, kJan5Again, kReplacing}));
}

// A way to give up after the override was accepted and the new numbers were typed; the keys begin
// at the CORRECT question. After n the date is asked again, so that case needs Esc to leave.
struct AbandonCase {
  const char* name;
  std::string_view keys;  // after the numbers of the replacing drawing
};

class BankAddAbandonedReplace : public ::testing::TestWithParam<AbandonCase> {};

TEST_P(BankAddAbandonedReplace, LeavesTheOldDrawingInPlace) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5, kFeb2});
  s.keys(kAdd).keys("010589y").keys(kReplacingKeys).keys(GetParam().keys);
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.file("a/numbers.zyn"), rewritten(kOneBonus, {kJan5, kFeb2}));
}

INSTANTIATE_TEST_SUITE_P(Ways, BankAddAbandonedReplace,
                         ::testing::Values(AbandonCase{"XAtCorrect", "x"},
                                           AbandonCase{"NoAtCorrectThenEsc", "n<Esc>"}),
                         [](const auto& test_info) { return std::string(test_info.param.name); });

// The accepted override has to be forgotten together with the abandoned entry. If it were still
// pending, storing the drawing of 030389 would drop kJan5.
TEST(BankAddExistingDate, AbandoningThenAnotherDateAppendsOnlyTheOtherDrawing) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5, kFeb2});
  s.keys(kAdd).keys("010589y").keys(kReplacingKeys).keys("n030389").keys(kJan5Numbers).keys("y");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.file("a/numbers.zyn"), rewritten(kOneBonus, {kJan5, kFeb2, kNewLine}));
}

TEST(BankAddExistingDate, NotReplacedThenAnotherDateAsksTheDateAgain) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5, kFeb2});
  s.keys(kAdd).keys("010589n");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(21, 10, "Ok, DATE Remains Unchanged..... .....Enter ANOTHER DATE (Y/N)? _"));
  EXPECT_EQ(s.colours(21, 10), kLightGreenOnBlue);
  EXPECT_EQ(s.colours(21, 73), kBlinkingLightGreenOnBlue);
  // One beep goes with the message that the date exists, the second comes after the no. Accepting
  // the override leaves it at one.
  EXPECT_EQ(s.beeps(), 2);

  // A run ends at the first question the script does not answer, so the state after a further key
  // needs a fresh scenario with the keys repeated.
  Scenario again;
  set_up_bank(again, kOneBonus, {kJan5, kFeb2});
  again.keys(kAdd).keys("010589ny");
  ASSERT_EQ(again.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(again.row_trimmed(21), "");
  EXPECT_EQ(again.row_trimmed(7), "  Drawing Date (MM/DD/YY): {_ /  /  }");
  EXPECT_EQ(again.file("a/numbers.zyn"), rewritten(kOneBonus, {kJan5, kFeb2}));
}

TEST(BankAddExistingDate, NotReplacedAndNoOtherDateReturnsToTheBankScreen) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5, kFeb2});
  s.keys(kAdd).keys("010589nn");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(4, 28, "THE WINNING NUMBERS BANK"));
  EXPECT_EQ(s.file("a/numbers.zyn"), rewritten(kOneBonus, {kJan5, kFeb2}));
}

// The visit starts from two drawings and counts the append itself, so the header says 3. Replacing
// keeps it there, which matches the three lines left.
TEST(BankAddExistingDate, AfterAnAppendTheRewriteHeaderCarriesTheVisitsOwnCount) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5, kFeb2});
  s.keys(kAdd).keys("030389").keys(kJan5Numbers).keys("yy");
  s.keys("010589y").keys(kReplacingKeys).keys("y");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.file("a/numbers.zyn"),
            rewritten(R"("A","Y","1",3,49)", {kFeb2, kNewLine, kReplacing}));
  EXPECT_TRUE(s.shows(8, 43, "01/05/89"));
  // The colour is kept per row: row 8 shows the replacement in yellow while row 7 keeps the light
  // red of the drawing added before it.
  EXPECT_EQ(s.colours(8, 43), kYellowOnBlue);
  EXPECT_EQ(s.colours(7, 43), kLightRedOnBlack);
}

}  // namespace
}  // namespace quorvix
