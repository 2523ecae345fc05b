// SYSTEM SETUP: frame and choice list, the game and bonus questions with their
// messages, the change to a different database, creating a new database
// (nothing is destroyed before E writes it), the backup screen, and leaving
// with E or ESC, with the exact bytes of every file written.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/console/glyphs.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::RunEnd;
using testing::Scenario;

// Three steps down and Enter open SYSTEM SETUP from the main menu. Tests that go back to the menu
// with ESC send the same keys again, so they rely on the highlight starting at the first item
// after such a return.
constexpr std::string_view kEnterSetup = "<Down><Down><Down><Enter>";
// The fixture writes setupa.zyn with a drawing count of 9. The load replaces it with 2, the number
// of records in kDatabaseA, so a comparison with this string also shows that the count was
// corrected.
const std::string kDriveA = "\"A\",\"N\",\"0\",2,49\r\n";  // drive A's record after the load
// The header's count field is 0 although two drawings follow. Tests expect this text back byte for
// byte, so neither a load nor a save may correct the header in the database.
const std::string kDatabaseA =
    "\"A\",\"N\",\"0\",0,49\r\n\"010190\",1,2,3,4,5,6,0,0\r\n\"010290\",1,2,3,4,5,7,0,0\r\n";
// The highest number 44 differs from drive A's 49, which makes a record saved for the wrong drive
// visible in the comparisons.
const std::string kDatabaseB = "\"B\",\"N\",\"0\",1,44\r\n\"010190\",7,8,9,10,11,12,0,0\r\n";
const std::string kSetupB = "\"B\",\"N\",\"0\",1,44\r\n";

constexpr const char* kRange = "Number To Choose From Must Be Between 29 and 70";
constexpr const char* kBanner = "   CHANGE TO DIFFERENT LOTTERY DATA BASE   ";
constexpr const char* kInvalid = "INVALID ENTRY - TRY AGAIN";

// The screen of the first pause at which `text` stood at (row, column).
const Screen* screen_showing(const Scenario& s, int row, int column, std::string_view text) {
  // Counts pauses, not events: screen_at_pause takes the position among the pauses, so other kinds
  // of event must be passed over without raising it.
  std::size_t pause = 0;
  for (const ConsoleEvent& e : s.events()) {
    if (e.kind != ConsoleEvent::Kind::Pause) continue;
    const Screen& screen = s.screen_at_pause(pause++);
    // Rows and columns are counted from 1 as on the screen, while substr counts from 0: a text at
    // column 14 is looked for at offset 13.
    if (screen.row_text(row).substr(static_cast<std::size_t>(column - 1), text.size()) == text) {
      return &screen;
    }
  }
  // Null means that the text stood there at no pause. Callers assert on the pointer before reading
  // through it, and one test expects null to show that a question was never asked.
  return nullptr;
}


// A return to the main menu on drive A (highest 49, two drawings); drive B
// holds a database of its own.
struct SystemSetup : ::testing::Test {
  Scenario s;
  // Derived fixtures and single tests replace some of these files afterwards. That has to happen
  // before run(), since the load at the start of the program reads them.
  void SetUp() override {
    s.with_file("start.zyn", "1\r\n").with_file("drive.zyn", "\"A\"\r\n");
    s.with_file("setupa.zyn", "\"A\",\"N\",\"0\",9,49\r\n").with_file("a/numbers.zyn", kDatabaseA);
    s.with_file("setupb.zyn", kSetupB).with_file("b/numbers.zyn", kDatabaseB);
    // screen_showing looks at the screens of past pauses, so the snapshots have to be switched on
    // before the program runs.
    s.keep_pause_snapshots();
  }
  // The keys given here start at the choice list, because the way there from the main menu is put
  // in front. Keys queued with s.keys() before this call are used first, which is how a test
  // answers a screen that comes before the menu.
  RunEnd run(std::string_view keys) {
    s.keys(std::string(kEnterSetup) + std::string(keys));
    return s.run(ProgramName::Zynmenu).end;
  }
  // The prompt fills columns 27 to 53, its closing blank included, so the choice field is at
  // column 54.
  bool on_choice_list() const { return s.text_at(19, 27, 27) == "Enter SYSTEM SETUP Choice: "; }
  ::testing::AssertionResult on_main_menu() const { return s.shows(3, 31, " M A I N  M E N U "); }
  // A timed message: shown in its colours during its pause, then blanked.
  void expect_timed_message(int row, int column, std::string_view text, Colours colours,
                            int blank_width) const {
    // Looks back at the pause for the message and its colours, but at the final screen for the
    // blanks. The script must therefore end after the message has gone and before anything else is
    // written in that place.
    const Screen* shown = screen_showing(s, row, column, text);
    // A fatal assertion in a helper returns from the helper only; the calling test goes on with
    // its next line.
    ASSERT_NE(shown, nullptr) << text;
    EXPECT_EQ(testing::colours_at(*shown, row, column), colours) << text;
    // The blanked stretch may be wider than the text: the wrong choice message has 26 characters,
    // but 33 columns are checked.
    EXPECT_EQ(s.text_at(row, column, blank_width), std::string(blank_width, ' ')) << text;
  }
  // The files of the drives as the fixture left them, after the load.
  void expect_drive_b_untouched() const {
    EXPECT_EQ(s.file("b/numbers.zyn"), kDatabaseB);
    EXPECT_EQ(s.file("setupb.zyn"), kSetupB);
  }
};

// The frame, the five choices in their coloured pieces and the choice field.
TEST_F(SystemSetup, FrameAndChoiceList) {
  ASSERT_EQ(run(""), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.screen_is_golden("screens/system_setup.txt"));
}

TEST_F(SystemSetup, EscAtTheChoiceGoesBackToTheMenuWritingNothing) {
  ASSERT_EQ(run("cy2<Esc>"), RunEnd::ScriptUsedUp);  // a bonus change, kept in memory only
  EXPECT_TRUE(on_main_menu());
  EXPECT_EQ(s.colours(7, 27), kBlackOnWhite);
  EXPECT_EQ(s.file("setupa.zyn"), kDriveA);
  // The fixture writes no setup.zyn, so this copy of drive A's record comes from the load at the
  // start. The y and 2 typed here must not show up in either file.
  EXPECT_EQ(s.file("setup.zyn"), kDriveA);
}

TEST_F(SystemSetup, AWrongChoiceIsAnsweredAndAskedAgain) {
  ASSERT_EQ(run("x"), RunEnd::ScriptUsedUp);
  // The 1500 is there before any answer in SYSTEM SETUP is judged and opens the other pause lists
  // too; the 3500 belongs to the message.
  EXPECT_EQ(s.pauses(), (std::vector<long>{1500, 3500}));
  expect_timed_message(21, 28, "INVALID CHOICE - TRY AGAIN", kLightRedOnBlack, 33);
  EXPECT_EQ(s.beeps(), 1);
  EXPECT_TRUE(on_choice_list());
  EXPECT_EQ(s.colours(19, 54), kBlinkingLightGreenOnBlack) << "the mark again over the echoed x";
}

TEST_F(SystemSetup, TheChangeFlowAsksTheGameQuestionsUnderTheBanner) {
  ASSERT_EQ(run("b"), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.text_at(8, 19, 43), "   CHANGE TO DIFFERENT LOTTERY DATA BASE   ");
  EXPECT_EQ(s.colours(8, 19), kRedOnWhite);
  // The banner is 43 characters wide, so it runs from column 19 to 19 + 43 - 1 = 61; both ends are
  // checked for its colours.
  EXPECT_EQ(s.colours(8, 61), kRedOnWhite);
  EXPECT_EQ(s.row_trimmed(13),
            "         How Many Numbers Do You CHOOSE FROM in Your LOTTERY Game? {_ }");
  // Each column is where a coloured piece begins: CHOOSE FROM at 34, LOTTERY at 54, and the braces
  // at 68 and 71. The mark between them at 69 blinks and is checked on its own below.
  for (const auto& [column, colours] :
       std::vector<std::pair<int, Colours>>{{10, kYellowOnBlack},
                                            {34, kLightGreenOnBlack},
                                            {46, kYellowOnBlack},
                                            {54, kLightGreenOnBlack},
                                            {62, kYellowOnBlack},
                                            {68, kYellowOnBlack},
                                            {71, kYellowOnBlack}}) {
    EXPECT_EQ(s.colours(13, column), colours) << column;
  }
  EXPECT_EQ(s.colours(13, 69), kBlinkingLightGreenOnBlack);
  EXPECT_EQ(s.row_trimmed(7), "") << "the choice list was blanked";
}

struct HighestCase {
  const char* keys;
  std::optional<int> accepted;  // else rejected
  std::vector<long> pauses;     // from the choice on
  const char* message;          // the rejection, or "OK!"
  // Where the first character of the message must stand during a pause, counted from 1.
  int row, column;
  Colours colours;
};

// Takes the files and helpers from SystemSetup and the case from the parameter, so each case runs
// on a Scenario of its own.
class SystemSetupHighest : public SystemSetup, public ::testing::WithParamInterface<HighestCase> {};

TEST_P(SystemSetupHighest, TwoDigitField) {
  const HighestCase& c = GetParam();
  ASSERT_EQ(run(std::string("b") + c.keys), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.pauses(), c.pauses);
  const Screen* shown = screen_showing(s, c.row, c.column, c.message);
  ASSERT_NE(shown, nullptr) << "\"" << c.message << "\" stands at no pause";
  EXPECT_EQ(testing::colours_at(*shown, c.row, c.column), c.colours);
  // One beep for either outcome: with OK! or with the rejection.
  EXPECT_EQ(s.beeps(), 1);
  // An accepted number leads on to the bonus question in row 12, with the old question and the OK!
  // blanked. A rejected one brings back the same question with an empty field and no message left
  // in rows 12 and 15.
  if (c.accepted) {
    EXPECT_TRUE(s.shows(12, 14, "Does Your Lottery Game Include a "));
    EXPECT_EQ(s.row_trimmed(13), "");
    EXPECT_EQ(s.row_trimmed(15), "");
  } else {
    EXPECT_EQ(s.text_at(13, 62, 10), "Game? {_ }");
    EXPECT_EQ(s.row_trimmed(12), "");
    EXPECT_EQ(s.row_trimmed(15), "");
  }
}

// Both bounds are allowed: 29 and 70 pass, 28 and 71 do not. Two keys that make a number out of
// range pause 1000 before the range message, and Enter followed by 9 counts as such an entry. A
// letter is refused at once, in either position, with another message in another row and colour.
INSTANTIATE_TEST_SUITE_P(
    Answers, SystemSetupHighest,
    ::testing::Values(
        HighestCase{"49", 49, {1500, 1000, 1500, 1000}, "OK!", 15, 39, kBrightWhiteOnBlack},
        HighestCase{"29", 29, {1500, 1000, 1500, 1000}, "OK!", 15, 39, kBrightWhiteOnBlack},
        HighestCase{"70", 70, {1500, 1000, 1500, 1000}, "OK!", 15, 39, kBrightWhiteOnBlack},
        HighestCase{"28", {}, {1500, 1000, 3500}, kRange, 12, 17, kLightRedOnBlack},
        HighestCase{"71", {}, {1500, 1000, 3500}, kRange, 12, 17, kLightRedOnBlack},
        HighestCase{"<Enter>9", {}, {1500, 1000, 3500}, kRange, 12, 17, kLightRedOnBlack},
        HighestCase{"4x", {}, {1500, 3500}, kInvalid, 15, 28, kLightGreenOnBlack},
        HighestCase{"x", {}, {1500, 3500}, kInvalid, 15, 28, kLightGreenOnBlack}));

TEST_F(SystemSetup, AnAnswerOutOfRangeBlanksTheQuestionRow) {
  ASSERT_EQ(run("b28"), RunEnd::ScriptUsedUp);
  const Screen* shown = screen_showing(s, 12, 17, kRange);
  ASSERT_NE(shown, nullptr);
  // Offset 4 and length 67 cover columns 5 to 71, up to the closing brace of the question. The
  // blank row exists only during the message; afterwards the question is drawn again.
  EXPECT_EQ(shown->row_text(13).substr(4, 67), std::string(67, ' '));
  EXPECT_EQ(shown->row_text(14).substr(34, 17), "Try Again........");
  EXPECT_EQ(testing::colours_at(*shown, 14, 35), kLightRedOnBlack);
}

TEST_F(SystemSetup, TheChangeFlowAsksForTheDriveUnderTheBannerWritingNothingYet) {
  ASSERT_EQ(run("b49y1"), RunEnd::ScriptUsedUp);
  for (const char* question : {"Does Your Lottery Game Include a ", "How Many "}) {
    // The two questions begin at different columns, 14 for the yes/no question and 19 for the
    // count, and the first letter tells them apart.
    const Screen* shown = screen_showing(s, 12, question[0] == 'D' ? 14 : 19, question);
    ASSERT_NE(shown, nullptr) << question;
    EXPECT_EQ(shown->row_text(8).substr(18, 43), "   CHANGE TO DIFFERENT LOTTERY DATA BASE   ")
        << question;
  }
  // The answers are for the drive the user picks now, not for drive A.
  EXPECT_EQ(s.file("setupa.zyn"), kDriveA);
  EXPECT_EQ(s.file("setup.zyn"), kDriveA);
  EXPECT_TRUE(s.shows(8, 19, kBanner, kRedOnWhite));
  EXPECT_TRUE(s.shows(13, 11, "Enter DRIVE Designation for"));
  EXPECT_EQ(s.colours(13, 11), kYellowOnBlack) << "yellow again after the banner";
  EXPECT_EQ(s.colours(1, 1), kYellowOnBlack);
}

TEST_F(SystemSetup, TheAnswersOfTheChangeGoToTheDriveChosenForThem) {
  ASSERT_EQ(run("b49y1b"), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(on_main_menu());
  // The drive letter is kept as typed in drive.zyn, while the setup record carries it as a
  // capital.
  EXPECT_EQ(s.file("drive.zyn"), "\"b\"\r\n");
  // The flag y is stored as typed and 49 replaces the old 44. The count 1 is the single drawing in
  // drive B's database.
  EXPECT_EQ(s.file("setupb.zyn"), "\"B\",\"y\",\"1\",1,49\r\n");
  EXPECT_EQ(s.file("setup.zyn"), "\"B\",\"y\",\"1\",1,49\r\n");
  EXPECT_EQ(s.file("setupa.zyn"), kDriveA) << "drive A keeps its own game";
  EXPECT_EQ(s.file("b/numbers.zyn"), kDatabaseB) << "the database is not rewritten";
}

TEST_F(SystemSetup, AGameForAnotherDriveLeavesTheActiveDrivesGameAlone) {
  s.with_file("c/numbers.zyn", "\"C\",\"N\",\"0\",0,0\r\n\"010190\",1,2,3,4,5,6,0,0\r\n");
  ASSERT_EQ(run("b38nC"), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.file("setupc.zyn"), "\"C\",\"n\",\"0\",1,38\r\n");
  EXPECT_EQ(s.file("setupa.zyn"), kDriveA);
  EXPECT_EQ(s.file("setup.zyn"), "\"C\",\"n\",\"0\",1,38\r\n");
  EXPECT_TRUE(on_main_menu());
  // These are the 18 columns in which the menu writes "<-- DO THIS FIRST!" when the highest number
  // is 0. Blanks show that 38 was taken over, although the database header of drive C still says
  // 0.
  EXPECT_TRUE(s.shows(13, 41, std::string(18, ' '))) << "the game of drive C is set up";
}

TEST_F(SystemSetup, EscAtTheDriveQuestionAfterAChangeWritesTheAnswersNowhere) {
  ASSERT_EQ(run("b38n<Esc>"), RunEnd::SuiteEnded);
  EXPECT_EQ(s.file("setupa.zyn"), kDriveA);
  EXPECT_EQ(s.file("setupb.zyn"), kSetupB);
  // The capital N and the highest number 0 are the values of a game not set up; the answers would
  // have left n and 38 here.
  EXPECT_EQ(s.file("setupc.zyn"), "\"C\",\"N\",\"0\",0,0\r\n");
}

TEST_F(SystemSetup, TheBonusChangeShowsNoBannerAndIsSavedByE) {
  ASSERT_EQ(run("cy2e"), RunEnd::ScriptUsedUp);
  // The pair 1000 and 500 comes once for y and once for 2. The last 1500 follows E, which loads
  // the active drive again.
  EXPECT_EQ(s.pauses(), (std::vector<long>{1500, 1000, 500, 1000, 500, 1500}));
  const Screen* count = screen_showing(s, 12, 19, "How Many BONUS NUMBERS Drawn (0,1, or 2)?");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->row_text(8), std::string(80, ' '));
  // BONUS NUMBERS fills columns 28 to 40, so column 41 already belongs to the yellow rest of the
  // question.
  EXPECT_EQ(testing::colours_at(*count, 12, 28), kLightGreenOnBlack);
  EXPECT_EQ(testing::colours_at(*count, 12, 41), kYellowOnBlack);
  const Screen* ok = screen_showing(s, 14, 38, "OK!");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(testing::colours_at(*ok, 14, 38), kBrightWhiteOnBlack);
  EXPECT_EQ(s.file("setupa.zyn"), "\"A\",\"y\",\"2\",2,49\r\n");
  EXPECT_EQ(s.file("setup.zyn"), "\"A\",\"y\",\"2\",2,49\r\n");
  EXPECT_TRUE(on_main_menu()) << "E loads the active drive again";
}

TEST_F(SystemSetup, BonusAnswerNSetsTheCodeToZeroWithoutAskingTheCount) {
  s.with_file("setupa.zyn", "\"A\",\"Y\",\"2\",0,49\r\n");
  ASSERT_EQ(run("cne"), RunEnd::ScriptUsedUp);
  // Null is the wanted result: N makes the count question pointless, and the stored 2 has to
  // become 0 without it.
  EXPECT_EQ(screen_showing(s, 12, 19, "How Many "), nullptr);
  EXPECT_EQ(s.file("setupa.zyn"), "\"A\",\"n\",\"0\",2,49\r\n");
}

TEST_F(SystemSetup, AWrongBonusCountAsksTheYesNoQuestionAgain) {
  ASSERT_EQ(run("cy3"), RunEnd::ScriptUsedUp);
  expect_timed_message(16, 28, kInvalid, kLightRedOnBlack, 26);
  EXPECT_EQ(s.row_trimmed(12),
            "             Does Your Lottery Game Include a BONUS Number (Y/N)? _");
  EXPECT_EQ(s.beeps(), 2);  // the OK! of y and the message
}

TEST_F(SystemSetup, AWrongBonusFlagIsNeverStored) {
  // After q is refused, ESC leaves the repeated question and E saves. Had q been stored, it would
  // now be written as the flag in setupa.zyn.
  ASSERT_EQ(run("cq<Esc>e"), RunEnd::ScriptUsedUp);
  ASSERT_NE(screen_showing(s, 16, 28, kInvalid), nullptr);
  EXPECT_EQ(s.file("setupa.zyn"), kDriveA);
}

// ESC during the change flow goes back to the choice list, and the change
// stays chosen: the bonus questions of C show the banner and lead to the
// drive question, and so does E.
TEST_F(SystemSetup, AfterEscInTheChangeFlowTheChangeIsStillChosen) {
  // The answer n skips the count, so the bonus questions end here and the drive question comes
  // next without an E.
  ASSERT_EQ(run("b<Esc>cn"), RunEnd::ScriptUsedUp);
  const Screen* bonus = screen_showing(s, 12, 14, "Does Your Lottery Game Include a ");
  ASSERT_NE(bonus, nullptr);
  EXPECT_TRUE(testing::shows(*bonus, 8, 19, kBanner));
  EXPECT_TRUE(s.shows(13, 11, "Enter DRIVE Designation for"));
  EXPECT_TRUE(s.shows(8, 19, kBanner));
  EXPECT_EQ(s.file("setupa.zyn"), kDriveA);
}

TEST_F(SystemSetup, EAfterAnAbandonedChangeAsksForTheDrive) {
  ASSERT_EQ(run("b4<Esc>e"), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(13, 11, "Enter DRIVE Designation for"));
  EXPECT_TRUE(s.shows(8, 19, kBanner));
  s.keys("a");
  ASSERT_EQ(s.run(ProgramName::Zynmenu), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(on_main_menu());
  EXPECT_EQ(s.file("setupa.zyn"), kDriveA) << "4 alone was never an answer";
}

// Answers given up with ESC never reach the main menu: it goes by the game
// setup as saved, so a game not set up stays marked and cannot be worked with.
TEST_F(SystemSetup, AnswersGivenUpWithEscAreDroppedAndTheMenuGoesByTheSavedSetup) {
  s.with_file("setupa.zyn", "\"A\",\"N\",\"0\",0,0\r\n");
  // Has to be queued before run() adds its own keys; otherwise the first Down would meet the
  // warning instead of the menu.
  s.keys("<Space>");  // the setup warning after the load
  ASSERT_EQ(run("aya49<Esc><Esc>"), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(on_main_menu());
  EXPECT_TRUE(s.shows(13, 41, "<-- DO THIS FIRST!", kLightCyanOnBlack));
  // The load still corrects the drawing count from 0 to 2, but the highest number stays 0: the 49
  // typed for the create is not saved.
  EXPECT_EQ(s.file("setupa.zyn"), "\"A\",\"N\",\"0\",2,0\r\n");
}

TEST_F(SystemSetup, AGameNotSetUpAsSavedDoesNotOpenTheBankAfterAnswersGivenUp) {
  s.with_file("setupa.zyn", "\"A\",\"N\",\"0\",0,0\r\n");
  s.keys("<Space>");
  // Item 1 with the game not set up leaves the suite instead of opening the bank.
  ASSERT_EQ(run("aya49<Esc><Esc><Enter>"), RunEnd::SuiteEnded);
  // A trail with the menu alone shows that no other program was started. The 0 in start.zyn
  // replaces the fixture's 1 when the suite is left.
  EXPECT_EQ(s.trail(), (std::vector<ProgramName>{ProgramName::Zynmenu}));
  EXPECT_EQ(s.file("start.zyn"), "0\r\n");
}

TEST_F(SystemSetup, ABonusChangeGivenUpWithEscIsNotSavedByALaterE) {
  // Going back to the main menu drops the bonus answers, so the second visit starts from the saved
  // setup and its E writes N and 0 again. A pending create is treated differently and survives the
  // same trip.
  ASSERT_EQ(run(std::string("cy2<Esc>") + std::string(kEnterSetup) + "e"), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(on_main_menu());
  EXPECT_EQ(s.file("setupa.zyn"), kDriveA);
}

TEST_F(SystemSetup, TheCreateWarning) {
  ASSERT_EQ(run("a"), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.text_at(8, 32, 16), "*** WARNING! ***");
  EXPECT_EQ(s.colours(8, 32), kLightRedOnBlack);
  EXPECT_EQ(s.row_trimmed(12),
            "            Lottery Data Base will be DESTROYED if you specify drive");
  // The red piece DESTROYED covers columns 39 to 47; the light green text stands before it and
  // goes on at column 48.
  EXPECT_EQ(s.colours(12, 13), kLightGreenOnBlack);
  EXPECT_EQ(s.colours(12, 39), kLightRedOnBlack);
  EXPECT_EQ(s.colours(12, 48), kLightGreenOnBlack);
  EXPECT_EQ(s.row_trimmed(13),
            "            with an EXISTING LOTTERY DATA Base.  If you require more");
  EXPECT_EQ(s.colours(13, 20), kCyanOnBlack);
  EXPECT_EQ(s.colours(13, 30), kLightGreenOnBlack);
  EXPECT_EQ(s.row_trimmed(14), "            information, consult USER'S GUIDE.");
  EXPECT_EQ(s.colours(14, 34), kYellowOnBlack);
  EXPECT_EQ(s.text_at(18, 26, 30), "Do you wish to continue (Y/N)?");
  EXPECT_EQ(s.colours(18, 26), kYellowOnBlack);
  // The question ends at column 55, and after one blank the mark waits at column 57.
  EXPECT_EQ(s.colours(18, 57), kBlinkingLightGreenOnBlack);
  EXPECT_EQ(s.row_trimmed(7), "");
  EXPECT_EQ(s.beeps(), 1);
}

TEST_F(SystemSetup, TheNewDriveQuestionAndItsWrongKey) {
  ASSERT_EQ(run("ayx"), RunEnd::ScriptUsedUp);
  expect_timed_message(15, 28, kInvalid, kLightRedOnBlack, 34);
  EXPECT_EQ(s.row_trimmed(13),
            "              Enter Drive Location For NEW Data Base (A, B, or C): _");
  EXPECT_EQ(s.colours(13, 15), kYellowOnBlack);
  // Only the word NEW, columns 40 to 42, is cyan; column 43 is yellow again.
  EXPECT_EQ(s.colours(13, 40), kCyanOnBlack);
  EXPECT_EQ(s.colours(13, 43), kYellowOnBlack);
  EXPECT_EQ(s.row_trimmed(8), "") << "the warning was blanked";
}

TEST_F(SystemSetup, ANewDriveIsAnnouncedButNothingIsWrittenBeforeE) {
  ASSERT_EQ(run("ayb"), RunEnd::ScriptUsedUp);
  const Screen* ok = screen_showing(s, 17, 39, "OK!");
  ASSERT_NE(ok, nullptr);
  // Offset 24 is column 25. The announcement shows the drive as a capital although b was typed.
  EXPECT_EQ(ok->row_text(15).substr(24, 36), "Creating New Data Base for Drive 'B'");
  EXPECT_EQ(testing::colours_at(*ok, 15, 25), kLightGreenOnBlack);
  EXPECT_EQ(testing::colours_at(*ok, 17, 39), kBrightWhiteOnBlack);
  EXPECT_EQ(s.pauses(), (std::vector<long>{1500, 1000}));
  EXPECT_EQ(s.text_at(13, 62, 10), "Game? {_ }") << "the game questions follow";
  EXPECT_EQ(s.row_trimmed(8), "") << "no banner during a create";
  expect_drive_b_untouched();
  EXPECT_FALSE(s.exists("b/numbers.zyn.tmp"));
}

TEST_F(SystemSetup, ECreatesTheNewDatabaseAndItsSetupThenLoadsTheActiveDrive) {
  ASSERT_EQ(run("ayb49y1e"), RunEnd::ScriptUsedUp);
  // The new database is a header line alone, with no drawings, and the setup record is the same
  // line. Both keep the drive letter as typed, here a small b, unlike the records written by a
  // change.
  EXPECT_EQ(s.file("b/numbers.zyn"), "\"b\",\"y\",\"1\",0,49\r\n");
  EXPECT_EQ(s.file("setupb.zyn"), "\"b\",\"y\",\"1\",0,49\r\n");
  EXPECT_FALSE(s.exists("b/numbers.zyn.tmp"));
  EXPECT_EQ(s.file("a/numbers.zyn"), kDatabaseA);
  EXPECT_EQ(s.file("setupa.zyn"), kDriveA);
  EXPECT_EQ(s.file("setup.zyn"), kDriveA) << "the load of the active drive";
  EXPECT_TRUE(on_main_menu());
}

// A create not confirmed, abandoned before its drive was chosen, or replaced
// by a later answer at the confirmation (its game dropped with it): E then
// only saves the setup of the active drive.
class SystemSetupNoCreate : public SystemSetup,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(SystemSetupNoCreate, ELeavesEveryDatabaseAsItWas) {
  ASSERT_EQ(run(GetParam()), RunEnd::ScriptUsedUp);
  expect_drive_b_untouched();
  EXPECT_EQ(s.file("a/numbers.zyn"), kDatabaseA);
  // The longest key list answers 38 for the new database. Finding 49 here shows that this game was
  // dropped together with the create and not saved for drive A.
  EXPECT_EQ(s.file("setupa.zyn"), kDriveA);
  EXPECT_TRUE(on_main_menu());
}

// The first three lists stop at the confirmation, where Enter does not count as yes. The next two
// leave the drive question, once after a wrong key. The last two have drive b already chosen, and
// a second A answered with N cancels that create.
INSTANTIATE_TEST_SUITE_P(Keys, SystemSetupNoCreate,
                         ::testing::Values("anE", "a<Esc>e", "a<Enter>e", "ay<Esc>e", "ayq<Esc>e",
                                           "ayb<Esc>anE", "ayb38nanE"));

TEST_F(SystemSetup, AnAbandonedCreateShowsTheBannerOnALaterChange) {
  // A create shows no banner, so finding it here proves that ESC at the drive question ended the
  // create and B started a plain change.
  ASSERT_EQ(run("ay<Esc>b"), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.text_at(8, 19, 43), "   CHANGE TO DIFFERENT LOTTERY DATA BASE   ");
}

TEST_F(SystemSetup, ACreateStaysPendingAcrossAVisitOfTheMainMenu) {
  // Two ESC are needed: the first leaves the open game question, the second the choice list.
  ASSERT_EQ(run(std::string("ayb<Esc><Esc>") + std::string(kEnterSetup) + "e"),
            RunEnd::ScriptUsedUp);
  // No game was answered for the new database, so it gets the one in force, N, 0 and 49 from drive
  // A, and not the 44 that drive B had.
  EXPECT_EQ(s.file("b/numbers.zyn"), "\"b\",\"N\",\"0\",0,49\r\n");
  EXPECT_EQ(s.file("setupb.zyn"), "\"b\",\"N\",\"0\",0,49\r\n");
  EXPECT_TRUE(on_main_menu());
}

// The game answered for a new database goes with it: leaving with ESC keeps
// the create pending, and a later E writes it with that game.
TEST_F(SystemSetup, APendingCreateKeepsItsGameAcrossAVisitOfTheMainMenu) {
  // One ESC is enough here, since n completes the questions and the choice list is already
  // showing.
  ASSERT_EQ(run(std::string("ayb38n<Esc>") + std::string(kEnterSetup) + "e"),
            RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.file("b/numbers.zyn"), "\"b\",\"n\",\"0\",0,38\r\n");
  EXPECT_EQ(s.file("setupb.zyn"), "\"b\",\"n\",\"0\",0,38\r\n");
  EXPECT_EQ(s.file("setupa.zyn"), kDriveA);
  EXPECT_TRUE(on_main_menu());
}

TEST_F(SystemSetup, APendingCreateNeverLeftWithEDestroysNothing) {
  ASSERT_EQ(run("ayb4<Esc><Esc><Up><Enter>"), RunEnd::SuiteEnded);
  expect_drive_b_untouched();
  EXPECT_EQ(s.file("start.zyn"), "0\r\n");
}

TEST_F(SystemSetup, ALoadDropsAPendingCreate) {
  // Item 2 with two drawings: the short-database screen, then a load.
  ASSERT_EQ(run(std::string("ayb<Esc><Esc><Down><Enter><Space>") + std::string(kEnterSetup) + "e"),
            RunEnd::ScriptUsedUp);
  // E after the load saves the active drive alone. Were the create still pending, drive B would
  // now hold an empty database.
  expect_drive_b_untouched();
  EXPECT_EQ(s.file("a/numbers.zyn"), kDatabaseA);
  EXPECT_TRUE(on_main_menu());
}

TEST_F(SystemSetup, ACreateOnADriveThatIsNotReadyShowsTheLoadErrorScreen) {
  // Without its folder the drive counts as not ready. This is noticed as soon as c is chosen,
  // before any E, and the folder must not be created on the way.
  s.without_file("c");
  ASSERT_EQ(run("ayc"), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.text_at(12, 14, 53), "Data File Not Found or Drive Specified Not Available!");
  EXPECT_FALSE(s.exists("c"));
  EXPECT_EQ(s.file("setupc.zyn"), "\"C\",\"N\",\"0\",0,0\r\n");
  expect_drive_b_untouched();
}

TEST_F(SystemSetup, ACreateThatCannotBeWrittenShowsTheLoadErrorScreenAndKeepsTheSetups) {
  // A folder where the new database would go: the drive is ready, the write fails.
  s.without_file("b/numbers.zyn").with_file("b/numbers.zyn/keep", "");
  ASSERT_EQ(run("ayb49ne"), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.text_at(12, 14, 53), "Data File Not Found or Drive Specified Not Available!");
  // Still the old 44 and not the 49 typed: the setup record may only be written once the database
  // itself has been, or the two would disagree after a failed write.
  EXPECT_EQ(s.file("setupb.zyn"), kSetupB);
  EXPECT_EQ(s.file("setup.zyn"), kDriveA);
  EXPECT_FALSE(s.exists("b/numbers.zyn.tmp"));
}

TEST_F(SystemSetup, TheBackupInstructions) {
  ASSERT_EQ(run("d"), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.text_at(6, 20, 40), "BACKING UP YOUR LOTTERY NUMBER DATA BASE");
  EXPECT_EQ(s.colours(6, 20), kLightCyanOnBlack);
  EXPECT_EQ(s.text_at(8, 8, 66),
            "The lottery data base is named: NUMBERS.ZYN  To protect your data,");
  EXPECT_EQ(s.text_at(11, 8, 28), "ing these easy instructions:");
  EXPECT_EQ(s.row_trimmed(12), "");
  EXPECT_EQ(s.text_at(19, 8, 66),
            "type COPY A:NUMBERS.ZYN C: to save your back-up lottery data base.");
  for (int row : {8, 13, 19}) EXPECT_EQ(s.colours(row, 8), kLightGreenOnBlack);
  EXPECT_EQ(s.text_at(21, 26, 29), "< Press ANY Key To Continue >");
  EXPECT_EQ(s.colours(21, 26), kLightGreenOnBlack);
  EXPECT_EQ(s.text_at(2, 22, 25), " (c) 2026 Kestrava, Inc. ") << "the frame stays";
}

TEST_F(SystemSetup, AKeyAfterTheBackupInstructionsListsTheChoicesAgain) {
  ASSERT_EQ(run("d<Space>"), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(on_choice_list());
  // Rows 8 and 17 lie in the area of the instructions; they must be blank again, while the first
  // choice is back in row 7.
  EXPECT_EQ(s.row_trimmed(8), "");
  EXPECT_EQ(s.row_trimmed(17), "");
  EXPECT_EQ(s.text_at(7, 17, 3), " A ");
}

TEST_F(SystemSetup, AnAcceptedAnswerIsKeptForTheDrivePickedAfterE) {
  // The field is complete after 55, so the number is accepted before ESC leaves the bonus
  // question. The change is still chosen, so E asks for the drive, and a receives 55 with the
  // bonus values N and 0 unchanged.
  ASSERT_EQ(run("b55<Esc>ea"), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.file("setupa.zyn"), "\"A\",\"N\",\"0\",2,55\r\n") << "an accepted answer is kept";
  EXPECT_EQ(s.file("setup.zyn"), "\"A\",\"N\",\"0\",2,55\r\n");
  EXPECT_TRUE(on_main_menu());
}

// A highest number below the largest number the chosen drive's database
// holds would make that database unreadable: drive A holds the number 49.
struct GameBelowTheDatabase : SystemSetup {
  // The 49 stands in the second drawing, so finding the largest number takes a look at all records
  // and not just the first.
  const std::string database = "\"A\",\"N\",\"0\",0,49\r\n\"010190\",1,2,3,4,5,6,0,0\r\n"
                               "\"010290\",7,8,9,10,11,49,0,0\r\n";
  static constexpr const char* kRefusal =
      "Data Base on Drive A Holds Numbers Up To 49: Choose 49 to 70";
  void SetUp() override {
    // The base must run first: it writes kDatabaseA, whose largest number is 7, and would
    // otherwise overwrite the database that these tests need.
    SystemSetup::SetUp();
    s.with_file("a/numbers.zyn", database);
  }
};

// The drive is known once it is chosen: then the answer is refused with the
// largest number held, and the game question asked again for that drive,
// under the banner. Nothing is written meanwhile.
TEST_F(GameBelowTheDatabase, IsRefusedForTheDriveChosenAndAskedAgain) {
  // 45 lies within 29 to 70 and is accepted at first; it fails only when a is chosen and that
  // drive's numbers are known.
  ASSERT_EQ(run("b45na"), RunEnd::ScriptUsedUp);
  const Screen* refused = screen_showing(s, 12, 11, kRefusal);
  ASSERT_NE(refused, nullptr);
  EXPECT_EQ(testing::colours_at(*refused, 12, 11), kLightRedOnBlack);
  EXPECT_TRUE(testing::shows(*refused, 14, 35, "Try Again........", kLightRedOnBlack));
  EXPECT_TRUE(testing::shows(*refused, 3, 34, "SYSTEM SETUP"));
  EXPECT_TRUE(testing::shows(*refused, 8, 19, kBanner, kRedOnWhite));
  EXPECT_TRUE(testing::shows(*refused, 13, 5, std::string(67, ' '), kYellowOnBlack));
  EXPECT_TRUE(s.shows(13, 10, "How Many Numbers Do You CHOOSE FROM in Your LOTTERY Game? {_ }"));
  EXPECT_TRUE(s.shows(8, 19, kBanner));
  EXPECT_EQ(s.file("setupa.zyn"), kDriveA) << "nothing written";
}

// Asked again, a number below 49 is refused at once; 49 is taken.
TEST_F(GameBelowTheDatabase, TheQuestionAskedAgainRefusesANumberBelowAtOnce) {
  // After the refusal of 45 the keys are 48, refused without a new drive question, then 49, equal
  // to the largest number held and so allowed, and n. The drive is not asked for again.
  ASSERT_EQ(run("b45na4849n"), RunEnd::ScriptUsedUp);
  int refusals = 0;
  // Goes through every pause because screen_showing stops at the first match and could not tell
  // one refusal from two.
  for (std::size_t pause = 0; pause < s.pauses().size(); ++pause) {
    refusals += testing::shows(s.screen_at_pause(pause), 12, 11, kRefusal) ? 1 : 0;
  }
  EXPECT_EQ(refusals, 2) << "after the drive was chosen, and for 48";
  EXPECT_TRUE(on_main_menu());
  EXPECT_EQ(s.file("setupa.zyn"), "\"A\",\"n\",\"0\",2,49\r\n");
  EXPECT_EQ(s.file("a/numbers.zyn"), database);
}

TEST_F(GameBelowTheDatabase, RaisingTheHighestNumberIsFree) {
  ASSERT_EQ(run("b55na"), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(on_main_menu());
  EXPECT_EQ(s.file("setupa.zyn"), "\"A\",\"n\",\"0\",2,55\r\n");
}

TEST_F(GameBelowTheDatabase, EscAtTheQuestionAskedAgainKeepsTheDrivesGame) {
  // A single ESC ends on the main menu here, whereas ESC at the first asking goes back to the
  // choice list. The 45 is dropped.
  ASSERT_EQ(run("b45na<Esc>"), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(on_main_menu());
  EXPECT_EQ(s.file("setupa.zyn"), kDriveA);
}

// Another drive whose database holds no drawing takes any game.
TEST_F(GameBelowTheDatabase, ADriveWithAnEmptyDatabaseAcceptsAnyGame) {
  // The header alone, with no records, leaves no largest number to respect. 30 is accepted
  // although drive A holds a 49, since the check goes by the drive chosen.
  s.with_file("c/numbers.zyn", "\"C\",\"N\",\"0\",0,0\r\n");
  ASSERT_EQ(run("b30nc"), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(on_main_menu());
  EXPECT_EQ(s.file("setupc.zyn"), "\"C\",\"n\",\"0\",0,30\r\n");
  EXPECT_EQ(s.file("setupa.zyn"), kDriveA);
}

}  // namespace
}  // namespace quorvix
