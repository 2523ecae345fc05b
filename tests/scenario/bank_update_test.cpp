// The update action: the drawings of a searched date offered in turn in the
// record box; a new date, new numbers or both; the changed drawing written
// at its place, an unchanged one exactly as read; the "nothing found" path.
#include "tests/scenario/bank_fixture.h"

namespace quorvix {
namespace {

using namespace testing::bank;
using testing::RunEnd;
using testing::Scenario;

// The January 5 drawing after its date alone is changed to 03/03/89 in a one-bonus game: the six
// numbers and bonus 7 carry over, and the second bonus position is 0.
constexpr std::string_view kJan5Moved = R"("030389",5,12,23,34,40,41,7,0)";

TEST(BankUpdate, ShowsTheDrawingOfTheDateInTheRecordBoxAndAsksAboutItsDate) {
  Scenario s;
  // The searched drawing comes second here, so the search has to pass over a drawing of another
  // date before it offers one.
  set_up_bank(s, kOneBonus, {kFeb2, kJan5});
  // The script stops after the six digits of the search date, so the run ends with the date
  // question still waiting and the screen can be examined as the user would see it.
  s.keys(kUpdate).keys("010589");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.screen().border(), colour::kCyan);
  EXPECT_TRUE(s.shows(3, 26, "UPDATE/CHANGE LOTTERY NUMBERS"));
  EXPECT_EQ(s.colours(3, 26), kBlueOnCyan);
  EXPECT_EQ(s.text_at(5, 7, 28), "ENTER DATE FOR UPDATE/CHANGE");
  EXPECT_EQ(s.colours(23, 19), kRedOnCyan);
  EXPECT_EQ(s.text_at(5, 46, 25), "UPDATE/CHANGE FILE RECORD");
  EXPECT_EQ(s.colours(5, 46), kRedOnCyan);
  EXPECT_TRUE(testing::shows_box(s.screen(), kRecordBox, kLightGreenOnBlue));
  // Numbers are padded to two digits, 5 becoming 05. From column 42 the box holds a blank, the
  // date at 43 to 50, the six main numbers from 52 in steps of three, and the bonus at 70, which
  // is why the colours are probed at 43, 67 (the last main number, 41) and 70.
  EXPECT_TRUE(s.shows(7, 42, " 01/05/89 05 12 23 34 40 41 07    "));
  EXPECT_EQ(s.colours(7, 43), kLightRedOnBlack);
  EXPECT_EQ(s.colours(7, 67), kBrightWhiteOnBlack);
  EXPECT_EQ(s.colours(7, 70), kLightGreenOnBlack);
  EXPECT_EQ(s.text_at(9, 44, 32), "UPDATE/CHANGE THIS DATE (Y/N)? _");
  // The question is 32 characters long from column 44, so its cursor stands at column 75 and has
  // its own colours.
  EXPECT_EQ(s.colours(9, 75), kBlinkingRedOnCyan);
}

TEST(BankUpdate, ChangingOnlyTheDateKeepsTheNumbersAndThePlaceInTheFile) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5, kFeb2});
  // The keys are y to change the date, 030389 as the new date, n to leave the numbers alone, then
  // y to save. A change of date alone gets a single confirmation.
  s.keys(kUpdate).keys("010589").keys("y030389n").keys("y");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(7, 43, "03/03/89"));
  EXPECT_EQ(s.text_at(10, 42, 32), "OK, Changes Have Been Saved.... ");
  EXPECT_EQ(s.text_at(12, 42, 38), "UPDATE/CHANGE Any Other Dates (Y/N)? _");
  // Nothing reaches the database before the pass ends.
  EXPECT_EQ(s.file("a/numbers.zyn"), appended({kJan5, kFeb2}));

  Scenario done;
  set_up_bank(done, kOneBonus, {kJan5, kFeb2});
  // The same keys with one more n, the answer to the question about other dates. That answer ends
  // the pass, so comparing the two runs shows when the file is written.
  done.keys(kUpdate).keys("010589").keys("y030389n").keys("yn");
  ASSERT_EQ(done.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // The moved drawing stays first although March 3 is now later than February 2: a changed drawing
  // keeps its position and the file is not sorted by date.
  EXPECT_EQ(done.file("a/numbers.zyn"), rewritten(kOneBonus, {kJan5Moved, kFeb2}));
  EXPECT_FALSE(done.exists("a/numbers.zyn.tmp"));
  EXPECT_TRUE(done.shows(4, 28, "THE WINNING NUMBERS BANK"));
}

TEST(BankUpdate, ChangingOnlyTheNumbersByTypingTheSameDateAgain) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5, kFeb2});
  // Retyping 020289 leaves the date as it was, and the y after it opens the number fields.
  // Fourteen digits fill six main numbers and one bonus; then y accepts the numbers as correct, y
  // saves, and n declines other dates.
  s.keys(kUpdate).keys("020289").keys("y020289y").keys("11121314151617").keys("yyn");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // Bonus 2 of the old drawing (9) is not part of a one-bonus game: written as 0.
  EXPECT_EQ(s.file("a/numbers.zyn"),
            rewritten(kOneBonus, {kJan5, R"("020289",11,12,13,14,15,16,17,0)"}));
}

TEST(BankUpdate, TheNewValuesAreShownBeforeTheSaveQuestion) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5});
  // The last y answers the question whether the numbers are correct. The script stops before the
  // save question is answered, so the box must already show the new values while the save is still
  // undecided.
  s.keys(kUpdate).keys("010589").keys("y040489y").keys("11121314151617").keys("y");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(7, 43, "04/04/89 11 12 13 14 15 16 17 "));
  EXPECT_EQ(s.text_at(12, 42, 36), "Do You Want to SAVE Changes (Y/N)? _");
  EXPECT_EQ(s.colours(12, 77), kBlinkingRedOnCyan);
  EXPECT_EQ(s.row_trimmed(21), "");
}

TEST(BankUpdate, PausesOfAChangeOfDateAndNumbers) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5});
  s.keys(kUpdate).keys("010589").keys("y040489y").keys("11121314151617").keys("yyn");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // The whole list is compared, so a pause that is added, dropped, reordered or given another
  // length fails this test.
  EXPECT_EQ(s.pauses(), (std::vector<long>{6000, 750, 750, 750, 750, 750}));
  EXPECT_EQ(s.beeps(), 0);
}

TEST(BankUpdate, NoToSaveWritesTheDrawingBackAsRead) {
  Scenario s;
  set_up_bank(s, kNoBonus, {kJan5, kFeb2});
  // The first n of the last pair refuses the save and the second declines other dates.
  s.keys(kUpdate).keys("020289").keys("y030389n").keys("nn");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // In a game without bonus numbers a save would turn the 8 and 9 of the February drawing into
  // zeros, as the bonus code cases below show. Finding them intact proves that the drawing was
  // written as read, and not merely with its old date.
  EXPECT_EQ(s.file("a/numbers.zyn"), rewritten(kNoBonus, {kJan5, kFeb2}));
}

// One setup line and what a save makes of the February drawing under it, whose numbers are 1 to 6
// with bonuses 8 and 9.
struct BonusCodeCase {
  // The fields are drive, bonus flag, bonus code, drawing count and highest number; the cases turn
  // on the third.
  std::string_view setup;
  std::string_view saved;  // kFeb2 saved with its date typed again
  std::string_view box;    // columns 70-74 of the record box
};

class BankUpdateBonusCode : public ::testing::TestWithParam<BonusCodeCase> {};

TEST_P(BankUpdateBonusCode, DecidesTheBonusPositionsOfASavedDrawing) {
  Scenario s;
  set_up_bank(s, GetParam().setup, {kFeb2});
  // The same date is typed again and the numbers are declined, so nothing the user entered differs
  // from the record. Any difference after the save therefore comes from the bonus code.
  s.keys(kUpdate).keys("020289").keys("y020289n").keys("y");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(7, 70, GetParam().box));

  // A second run is needed because the box is examined while the question about other dates is
  // open, whereas the file is written after that question is answered with n.
  Scenario saved;
  set_up_bank(saved, GetParam().setup, {kFeb2});
  saved.keys(kUpdate).keys("020289").keys("y020289n").keys("yn");
  ASSERT_EQ(saved.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(saved.file("a/numbers.zyn"), rewritten(GetParam().setup, {GetParam().saved}));
}

// Code 0 saves the bonuses 8 and 9 as 0 and 0, code 1 as 8 and 0, and code 2 as 8 and 9. The last
// case pairs flag N with code 2 and still keeps both.
INSTANTIATE_TEST_SUITE_P(
    Codes, BankUpdateBonusCode,
    ::testing::Values(BonusCodeCase{kNoBonus, R"("020289",1,2,3,4,5,6,0,0)", "     "},
                      BonusCodeCase{kOneBonus, R"("020289",1,2,3,4,5,6,8,0)", "08   "},
                      BonusCodeCase{kTwoBonus, R"("020289",1,2,3,4,5,6,8,9)", "08 09"},
                      // The update screen goes by the bonus code alone.
                      BonusCodeCase{R"("A","N","2",7,49)", R"("020289",1,2,3,4,5,6,8,9)",
                                    "08 09"}));

TEST(BankUpdate, AnUnchangedDrawingIsWrittenBackExactlyAsRead) {
  Scenario s;
  set_up_bank(s, kNoBonus, {kJan5, kFeb2});
  // Pause snapshots must be requested before the run, since the message is later looked up on the
  // screens as they stood at the pauses.
  s.keep_pause_snapshots().keys(kUpdate).keys("020289").keys("n");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(10, 42, "Ok, NO changes have been made..... "));
  // The bonus columns are blank because the game has no bonus numbers, although the record still
  // holds 8 and 9.
  EXPECT_EQ(s.text_at(7, 70, 5), "     ");
  EXPECT_EQ(texts_at_pauses(s, 3500, 10, 42),
            std::vector<std::string>{"Ok, NO changes have been made....."});

  Scenario done;
  set_up_bank(done, kNoBonus, {kJan5, kFeb2});
  done.keys(kUpdate).keys("020289").keys("nn");
  ASSERT_EQ(done.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // The bonuses hidden on the screen must survive in the file: declining the change bypasses the
  // rewriting of bonus positions that a save performs.
  EXPECT_EQ(done.file("a/numbers.zyn"), rewritten(kNoBonus, {kJan5, kFeb2}));
}

TEST(BankUpdate, TwoDrawingsOfOneDateAreOfferedInTurn) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5, kFeb2, kJan5Again});
  // The n leaves the first drawing unchanged. At the question about other dates x goes on to the
  // next drawing of the same date, while y starts a new search and n copies the rest.
  s.keys(kUpdate).keys("010589").keys("n").keys("x");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(7, 43, "01/05/89 10 20 30 40 45 49"));
  Scenario done;
  set_up_bank(done, kOneBonus, {kJan5, kFeb2, kJan5Again});
  done.keys(kUpdate).keys("010589").keys("nx").keys("y040489n").keys("yn");
  ASSERT_EQ(done.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // The change lands on the second January 5 drawing, third in the file. Its bonus 11 is kept, and
  // the first drawing of that date, declined with n, is untouched.
  EXPECT_EQ(done.file("a/numbers.zyn"),
            rewritten(kOneBonus, {kJan5, kFeb2, R"("040489",10,20,30,40,45,49,11,0)"}));
}

TEST(BankUpdate, AfterASavedChangeTheNextDrawingOfTheDateIsOfferedForChangeAgain) {
  // The edit of one drawing does not carry over: the next drawing of the
  // date starts at the date question, not at the save question.
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5, kFeb2, kJan5Again});
  s.keys(kUpdate).keys("010589").keys("y030389n").keys("y").keys("x");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(7, 43, "01/05/89 10 20 30 40 45 49"));
  EXPECT_EQ(s.text_at(9, 44, 32), "UPDATE/CHANGE THIS DATE (Y/N)? _");

  Scenario done;
  set_up_bank(done, kOneBonus, {kJan5, kFeb2, kJan5Again});
  // Both January 5 drawings are changed within one pass: the first is saved and x moves on, then
  // the second is saved and n ends the pass. The file must hold both changes.
  done.keys(kUpdate).keys("010589").keys("y030389n").keys("yx").keys("y040489n").keys("yn");
  ASSERT_EQ(done.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(done.file("a/numbers.zyn"),
            rewritten(kOneBonus, {kJan5Moved, kFeb2, R"("040489",10,20,30,40,45,49,11,0)"}));
}

TEST(BankUpdate, NoToOtherDatesCopiesTheRestWithoutOfferingMore) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5, kFeb2, kJan5Again});
  s.keys(kUpdate).keys("010589").keys("y030389n").keys("yn");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(4, 28, "THE WINNING NUMBERS BANK"));
  // The third drawing also matches the searched date, yet it is copied as it stands because n
  // ended the offers.
  EXPECT_EQ(s.file("a/numbers.zyn"), rewritten(kOneBonus, {kJan5Moved, kFeb2, kJan5Again}));
}

TEST(BankUpdate, YesToOtherDatesEndsThePassAndStartsTheActionAnew) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5, kFeb2, kJan5Again});
  s.keys(kUpdate).keys("010589").keys("n").keys("y");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // The script stops at the new, empty search date, so the finished file shows that the rewrite
  // happens before the next search is entered.
  EXPECT_EQ(s.file("a/numbers.zyn"), rewritten(kOneBonus, {kJan5, kFeb2, kJan5Again}));
  EXPECT_TRUE(s.shows_rows(7, 7, {"  Drawing Date (MM/DD/YY): {_ /  /  }"}));
  EXPECT_EQ(s.row_trimmed(5), "      ENTER DATE FOR UPDATE/CHANGE");
}

TEST(BankUpdate, NothingFoundSaysSoRewritesTheFileAndAsksForOtherDates) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5, kFeb2});
  s.keep_pause_snapshots().keys(kUpdate).keys("070789");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(12, 23, "NO MATCHING DATE FOUND IN DATA BASE!"));
  EXPECT_EQ(s.colours(12, 23), kRedOnCyan);
  EXPECT_EQ(s.text_at(14, 23, 38), "UPDATE/CHANGE Any Other Dates (Y/N)? _");
  EXPECT_EQ(s.colours(14, 23), kBlueOnCyan);
  EXPECT_EQ(s.colours(14, 60), kBlinkingRedOnCyan);
  EXPECT_EQ(s.beeps(), 1);
  EXPECT_EQ(texts_at_pauses(s, 3500, 12, 23),
            std::vector<std::string>{"NO MATCHING DATE FOUND IN DATA BASE!"});
  // The question about other dates is still unanswered here, yet the file is already rewritten.
  // When a drawing is found, by contrast, the file stays as it was until that question is
  // answered.
  EXPECT_EQ(s.file("a/numbers.zyn"), rewritten(kOneBonus, {kJan5, kFeb2}));

  Scenario again;
  set_up_bank(again, kOneBonus, {kJan5});
  again.keys(kUpdate).keys("070789y");
  ASSERT_EQ(again.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // Answering y must clear the message of the failed search from row 12 before the date is asked
  // for again.
  EXPECT_TRUE(again.shows_rows(12, 12, {""}));
  EXPECT_EQ(again.row_trimmed(7), "  Drawing Date (MM/DD/YY): {_ /  /  }");
}

TEST(BankUpdate, NoAtCorrectShowsTheDrawingAsReadAndAsksAboutItsDateAgain) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5});
  // The n rejects the typed numbers at the question whether they are correct, which comes before
  // the save question, so both the new date and the new numbers are dropped.
  s.keys(kUpdate).keys("010589").keys("y030389y").keys("01020304050607").keys("n");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(testing::shows_box(s.screen(), kRecordBox, kLightGreenOnBlue));
  EXPECT_TRUE(s.shows(7, 42, " 01/05/89 05 12 23 34 40 41 07    "));
  EXPECT_EQ(s.text_at(9, 44, 32), "UPDATE/CHANGE THIS DATE (Y/N)? _");
  // The search date on row 7, the new date on row 10 and the first number field on row 12 must all
  // be empty again, or digits of the rejected entry would stay beside the old drawing.
  EXPECT_EQ(s.text_at(7, 28, 10), "{  /  /  }");
  EXPECT_EQ(s.text_at(10, 28, 10), "{  /  /  }");
  EXPECT_EQ(s.text_at(12, 31, 4), "{  }");
  EXPECT_EQ(s.row_trimmed(21), "");

  // Leaving it unchanged now, or entering the change again, both work.
  Scenario unchanged;
  set_up_bank(unchanged, kOneBonus, {kJan5});
  unchanged.keys(kUpdate).keys("010589").keys("y030389y01020304050607n").keys("nn");
  ASSERT_EQ(unchanged.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(unchanged.file("a/numbers.zyn"), rewritten(kOneBonus, {kJan5}));

  Scenario again;
  set_up_bank(again, kOneBonus, {kJan5});
  again.keys(kUpdate).keys("010589").keys("y030389y01020304050607n");
  again.keys("y040489y111213141516").keys("17").keys("yyn");
  ASSERT_EQ(again.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // The saved drawing comes wholly from the second entry; neither 03/03/89 nor the numbers 1 to 7
  // of the rejected one remain.
  EXPECT_EQ(again.file("a/numbers.zyn"),
            rewritten(kOneBonus, {R"("040489",11,12,13,14,15,16,17,0)"}));
}

TEST(BankUpdate, NoAtCorrectEmptiesTheBonusFieldsWithTheMainNumbers) {
  Scenario s;
  set_up_bank(s, kTwoBonus, {kJan5});
  s.keys(kUpdate).keys("010589").keys("y030389y").keys("0102030405060708").keys("n");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  // With two bonus numbers there are eight fields, filled by the sixteen digits typed above, on
  // rows 12 to 19. Clearing just the six main numbers would leave the last two rows filled.
  for (int row = 12; row <= 19; ++row) EXPECT_TRUE(s.shows(row, 31, "{  }")) << row;
}

TEST(BankUpdate, TheNextDrawingOfTheDateIsOfferedWithoutTheLinesOfThePreviousOne) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5, kFeb2, kJan5Again});
  s.keys(kUpdate).keys("010589").keys("n").keys("x");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(7, 43, "01/05/89 10 20 30 40 45 49"));
  EXPECT_TRUE(s.shows(9, 44, "UPDATE/CHANGE THIS DATE (Y/N)? _"));
  // Both this check and the next run to column 79 and include the colours, so a leftover character
  // or a patch of another colour fails them.
  EXPECT_TRUE(s.shows(10, 41, std::string(39, ' '), kRedOnCyan)) << "no \"Ok, NO changes\"";
  EXPECT_TRUE(s.shows(12, 40, std::string(40, ' '), kRedOnCyan)) << "no \"Any Other Dates\"";
}

TEST(BankUpdate, XAsTheLastDigitOfTheNewDateAbandonsTheChangeOfThatDrawing) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5, kFeb2, kJan5Again});
  // X takes the place of the sixth digit, after 03038 has been typed. The second run below uses a
  // small x, so both cases of the letter are accepted.
  s.keys(kUpdate).keys("010589").keys("y03038X");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(10, 42, "Ok, NO changes have been made..... "));
  EXPECT_EQ(s.text_at(10, 28, 10), "{  /  /  }");
  EXPECT_EQ(s.text_at(12, 42, 38), "UPDATE/CHANGE Any Other Dates (Y/N)? _");

  // The pass goes on: the next drawing of the date is offered.
  Scenario next;
  set_up_bank(next, kOneBonus, {kJan5, kFeb2, kJan5Again});
  // The two x keys mean different things: the first abandons the new date, the second, at the
  // question about other dates, asks for the next drawing.
  next.keys(kUpdate).keys("010589").keys("y03038x").keys("x").keys("y040489n").keys("yn");
  ASSERT_EQ(next.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(next.file("a/numbers.zyn"),
            rewritten(kOneBonus, {kJan5, kFeb2, R"("040489",10,20,30,40,45,49,11,0)"}));
}

TEST(BankUpdate, EscIsAWrongKeyInTheNewDate) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5});
  s.keep_pause_snapshots().keys(kUpdate).keys("010589").keys("y<Esc>");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(texts_at_pauses(s, 3500, 11, 1),
            std::vector<std::string>{"    INVALID ENTRY - TRY AGAIN"});
  // Pauses: the hint, the date question, then the message; ESC was written
  // as a blank in the echo colour like any wrong key.
  const Cell& echo = s.screen_at_pause(2).at(10, 29);
  EXPECT_EQ(echo.glyph, ' ');
  EXPECT_EQ(testing::colours_of(echo), kBrightWhiteOnCyan);
  // The entry starts over with an empty field and the cursor on its first position; the drawing is
  // not abandoned as it would be by x in the last position.
  EXPECT_TRUE(s.shows_rows(10, 10, {"  Enter NEW Drawing Date:  {_ /  /  }"}));
  EXPECT_EQ(s.colours(10, 3), kBlueOnLightGreen);
  EXPECT_EQ(s.file("a/numbers.zyn"), appended({kJan5}));
}

TEST(BankUpdate, EscAtTheSearchDateReturnsToTheBankScreenWithoutARewrite) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5});
  s.keys(kUpdate).keys("<Esc>");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(4, 28, "THE WINNING NUMBERS BANK"));
  // Leaving at the search date means that no pass has begun, so the file keeps its appended form,
  // unlike a search that finds nothing, which rewrites it.
  EXPECT_EQ(s.file("a/numbers.zyn"), appended({kJan5}));
}

}  // namespace
}  // namespace quorvix
