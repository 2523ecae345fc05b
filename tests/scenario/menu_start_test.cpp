// ZYNMENU's start: drive.zyn and start.zyn read before the error screen is
// armed, the drive question, the load with its recount and the files it
// writes, the setup warning, and the load error screen with its two ways on.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::RunEnd;
using testing::Scenario;

// One line of a setup file, ended by CR LF: setup_record("B", 2, 42) gives "B","N","0",2,42. The
// fourth field is the count that the load brings up to date.
std::string setup_record(std::string_view letter, int drawings, int highest) {
  return "\"" + std::string(letter) + "\",\"N\",\"0\"," + std::to_string(drawings) + "," +
         std::to_string(highest) + "\r\n";
}

// A database of `drawings` drawings dated 01/01/01, 01/02/01 and so on.
std::string database(std::string_view letter, int drawings) {
  // The header says 0 drawings and highest 49 however many lines follow. A count of 2 or a highest
  // of 42 in a test's result can therefore not come from here, but from the lines counted and the
  // setup file.
  std::string content = setup_record(letter, 0, 49);
  for (int day = 1; day <= drawings; ++day) {
    // Six digits, month, day and year: day 3 gives 010301 and day 12 gives 011201. Beyond 31 the
    // text is no longer a date, and the load refuses such a record.
    const std::string date = std::string(day < 10 ? "010" : "01") + std::to_string(day) + "01";
    content += "\"" + date + "\",1,2,3,4,5,6,0,0\r\n";
  }
  return content;
}

// Every drive set up (highest 41, 42, 43) with a stale count, its database
// holding 1, 2 or 3 drawings.
Scenario& with_three_games(Scenario& s) {
  // The pair of count and highest tells which drive was loaded: 1 and 41 for A, 2 and 42 for B, 3
  // and 43 for C. A 99 left in the result means that no recount took place.
  s.with_file("setupa.zyn", setup_record("A", 99, 41)).with_file("a/numbers.zyn", database("A", 1));
  s.with_file("setupb.zyn", setup_record("B", 99, 42)).with_file("b/numbers.zyn", database("B", 2));
  s.with_file("setupc.zyn", setup_record("C", 99, 43)).with_file("c/numbers.zyn", database("C", 3));
  return s;
}

::testing::AssertionResult on_main_menu(const Scenario& s) {
  // Looks for the title alone; only the golden screen in the first test below compares the whole
  // menu.
  return s.shows(3, 31, " M A I N  M E N U ");
}

// A return to the menu (start flag 1) on a game set up: no splash, no drive
// question, the main menu with item 1 selected, every cell in its colours.
TEST(MenuStart, AReturnToTheMenuShowsTheMainMenu) {
  Scenario s;
  with_three_games(s).with_file("start.zyn", "1\r\n").with_file("drive.zyn", "\"A\"\r\n");
  EXPECT_EQ(s.run(ProgramName::Zynmenu).end, RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.screen_is_golden("screens/main_menu.txt"));
}

TEST(MenuDriveQuestion, FollowsTheSplashWhenNoDriveIsKnown) {
  Scenario s;
  s.keys("x");
  EXPECT_EQ(s.run(ProgramName::Zynmenu).end, RunEnd::ScriptUsedUp);
  // The 59 characters fill columns 11 to 69, so the input field begins in column 70. The colour
  // checks below take the cells on both sides of each change: "LOTTERY" and its blank are columns
  // 39 to 46.
  EXPECT_EQ(s.text_at(13, 11, 59), "Enter DRIVE Designation for LOTTERY Data Base (A,B,C) ---> ");
  EXPECT_EQ(s.colours(13, 11), kYellowOnBlack);
  EXPECT_EQ(s.colours(13, 38), kYellowOnBlack);
  EXPECT_EQ(s.colours(13, 39), kLightGreenOnBlack);
  EXPECT_EQ(s.colours(13, 46), kLightGreenOnBlack);
  EXPECT_EQ(s.colours(13, 47), kYellowOnBlack);
  EXPECT_EQ(s.colours(13, 68), kYellowOnBlack);
  EXPECT_EQ(s.glyph(13, 70), '_');
  EXPECT_EQ(s.colours(13, 70), kBlinkingLightGreenOnBlack);
  EXPECT_EQ(s.text_at(22, 32, 19), "(Press ESC To EXIT)");
  EXPECT_EQ(s.colours(22, 32), kBrightWhiteOnBlack);
  EXPECT_EQ(s.row_trimmed(8), "") << "no change banner at a start";
}

// A letter typed at the drive question, and the setup file that the load must then have rewritten.
struct DriveCase {
  const char* typed;
  const char* setup_file;
  std::string expected_setup;  // the record after the recount
};

class MenuDriveAnswer : public ::testing::TestWithParam<DriveCase> {};

TEST_P(MenuDriveAnswer, IsWrittenToTheDriveFileAndLoadsThatDrive) {
  const DriveCase& c = GetParam();
  Scenario s;
  // The "x" ends the splash and the letter answers the question at once, with no Enter after it.
  with_three_games(s).keys(std::string("x") + c.typed);
  EXPECT_EQ(s.run(ProgramName::Zynmenu).end, RunEnd::ScriptUsedUp);
  EXPECT_TRUE(on_main_menu(s));
  // The drive file keeps the letter in the case it was typed, while the setup record has it as a
  // capital: "b" here goes with "B" there.
  EXPECT_EQ(s.file("drive.zyn"), "\"" + std::string(c.typed) + "\"\r\n");
  EXPECT_EQ(s.file(c.setup_file), c.expected_setup);
  // The load writes the recounted record twice, to the drive's own setup file and to setup.zyn.
  EXPECT_EQ(s.file("setup.zyn"), c.expected_setup);
}

INSTANTIATE_TEST_SUITE_P(Letters, MenuDriveAnswer,
                         ::testing::Values(DriveCase{"a", "setupa.zyn", setup_record("A", 1, 41)},
                                           DriveCase{"A", "setupa.zyn", setup_record("A", 1, 41)},
                                           DriveCase{"b", "setupb.zyn", setup_record("B", 2, 42)},
                                           DriveCase{"B", "setupb.zyn", setup_record("B", 2, 42)},
                                           DriveCase{"c", "setupc.zyn", setup_record("C", 3, 43)},
                                           DriveCase{"C", "setupc.zyn", setup_record("C", 3, 43)}));

// The drive file is given as raw text, quotes and CR LF included, since the test compares it byte
// for byte after the run.
struct KnownDriveCase {
  const char* drive_file;
  std::string expected_setup;
};

class MenuKnownDrive : public ::testing::TestWithParam<KnownDriveCase> {};

TEST_P(MenuKnownDrive, IsLoadedAfterTheSplashWithoutAQuestion) {
  const KnownDriveCase& c = GetParam();
  Scenario s;
  // The only key is the one for the splash. If the drive question came up, the script would run
  // out there and the main menu would never be reached.
  with_three_games(s).with_file("drive.zyn", c.drive_file).keys("x");
  EXPECT_EQ(s.run(ProgramName::Zynmenu).end, RunEnd::ScriptUsedUp);
  EXPECT_TRUE(on_main_menu(s));
  EXPECT_EQ(s.file("setup.zyn"), c.expected_setup);
  // A known drive is only read: even " " and "q", which load drive A, stay in the file as they
  // were.
  EXPECT_EQ(s.file("drive.zyn"), c.drive_file);
}

// A letter counts in either case; a blank or a letter that names no drive falls back to A.
INSTANTIATE_TEST_SUITE_P(DriveFiles, MenuKnownDrive,
                         ::testing::Values(KnownDriveCase{"\"c\"\r\n", setup_record("C", 3, 43)},
                                           KnownDriveCase{"\"C\"\r\n", setup_record("C", 3, 43)},
                                           KnownDriveCase{"\"b\"\r\n", setup_record("B", 2, 42)},
                                           KnownDriveCase{"\" \"\r\n", setup_record("A", 1, 41)},
                                           KnownDriveCase{"\"q\"\r\n", setup_record("A", 1, 41)}));

TEST(MenuDriveQuestion, AWrongKeyIsAnsweredAndAskedAgain) {
  Scenario s;
  // "x" ends the splash and "q" is the wrong answer. With no key after it the run stops at the
  // repeated question, so the last pause is the one that held the message.
  s.keep_pause_snapshots().keys("xq");
  EXPECT_EQ(s.run(ProgramName::Zynmenu).end, RunEnd::ScriptUsedUp);
  const std::vector<long> pauses = s.pauses();
  ASSERT_EQ(pauses.back(), 3000);
  const Screen& message = s.screen_at_pause(pauses.size() - 1);
  // substr counts from 0, so these are columns 17 to 61 of row 12 and, below, columns 35 to 51 of
  // row 14.
  EXPECT_EQ(message.row_text(12).substr(16, 45), "Please Enter 'A' or 'B' or 'C' for Data Drive");
  EXPECT_EQ(message.row_text(14).substr(34, 17), "Try Again........");
  EXPECT_EQ(message.at(12, 17).fg, colour::kLightGreen) << "the colours the field's echo left";
  // The question's row is blank while the message stands; the question is painted anew after the
  // pause.
  EXPECT_EQ(message.row_text(13), std::string(80, ' '));
  EXPECT_EQ(s.text_at(13, 11, 27), "Enter DRIVE Designation for");
  EXPECT_EQ(s.row_trimmed(12), "");
  EXPECT_EQ(s.colours(1, 1), kYellowOnBlack);
  // The refused "q" never reaches the drive file, which still holds its empty text.
  EXPECT_EQ(s.file("drive.zyn"), "\"\"\r\n");
}

TEST(MenuDriveQuestion, EscEndsTheSuiteAfterTheFinalPauseWritingNothing) {
  Scenario s;
  // The flag 2 has to be found unchanged at the end. It also gets the splash, so the "x" is needed
  // before Esc can answer the question.
  s.with_file("start.zyn", "2\r\n").keys("x<Esc>");
  EXPECT_EQ(s.run(ProgramName::Zynmenu).end, RunEnd::SuiteEnded);
  EXPECT_EQ(s.events().back(), (ConsoleEvent{ConsoleEvent::Kind::Pause, 1500, {}}));
  // The suite can end here with the final pause of 1500 alone; a pause of 1250 anywhere in the run
  // would belong to the farewell.
  for (long pause : s.pauses()) EXPECT_NE(pause, 1250) << "no farewell frames";
  EXPECT_EQ(s.file("start.zyn"), "2\r\n");
  EXPECT_EQ(s.file("drive.zyn"), "\"\"\r\n");
}

// A null content and an empty one are different cases: the first removes the file, the second
// leaves it there with no bytes in it.
struct StartFileCase {
  const char* file;
  const char* content;  // null: the file is missing
};

class MenuStartFiles : public ::testing::TestWithParam<StartFileCase> {};

TEST_P(MenuStartFiles, ThatCannotBeReadEndTheSuiteWithAnErrorNamingThem) {
  const StartFileCase& c = GetParam();
  Scenario s;
  if (c.content == nullptr) {
    s.without_file(c.file);
  } else {
    s.with_file(c.file, c.content);
  }
  // These keys would carry a run with good files through the splash and the drive question, so an
  // Error cannot come from a script that was too short.
  s.keys("xa");
  const auto outcome = s.run(ProgramName::Zynmenu);
  EXPECT_EQ(outcome.end, RunEnd::Error);
  EXPECT_NE(outcome.error.find(c.file), std::string::npos) << outcome.error;
  EXPECT_TRUE(s.events().empty()) << "nothing shown before the files are read";
}

// Both files are tried missing and empty, and the drive file also with a quote that is never
// closed.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuStartFiles,
    ::testing::Values(StartFileCase{"drive.zyn", nullptr}, StartFileCase{"start.zyn", nullptr},
                      StartFileCase{"start.zyn", ""}, StartFileCase{"drive.zyn", ""},
                      StartFileCase{"drive.zyn", "\"b\r\n"}));

// The start flag is read by the text-to-number rule: text is 0, the splash.
TEST(MenuStartFiles, AStartFlagOfTextReadsAsZero) {
  // Two separate scenarios, because each run leaves its own files, screen and events behind.
  // Comparing the events as well as the last screen shows that the splash took the same pauses and
  // reads in both.
  Scenario text;
  Scenario zero;
  text.with_file("start.zyn", "one\r\n").keys("x");
  zero.with_file("start.zyn", "0\r\n").keys("x");
  EXPECT_EQ(text.run(ProgramName::Zynmenu).end, RunEnd::ScriptUsedUp);
  EXPECT_EQ(zero.run(ProgramName::Zynmenu).end, RunEnd::ScriptUsedUp);
  EXPECT_TRUE(testing::same_screen(zero.screen(), text.screen()));
  EXPECT_EQ(text.events(), zero.events());
}

// A return to the menu (start flag 1) on drive B, where one file is wrong.
struct LoadErrorCase {
  const char* what;
  const char* file;
  const char* content;   // null: removed
  const char* reported;  // part of the error's text on the screen
};

// Each case starts from three good games and spoils one thing on drive B. SetUp neither runs the
// program nor gives it keys: each test adds the keys it needs first, and without them the run
// stops at the error screen's prompt.
class MenuLoadError : public ::testing::TestWithParam<LoadErrorCase> {
 protected:
  void SetUp() override {
    with_three_games(s).with_file("start.zyn", "1\r\n").with_file("drive.zyn", "\"B\"\r\n");
    const LoadErrorCase& c = GetParam();
    if (c.content == nullptr) {
      // The name may also be the directory "b", which takes away the whole drive while setupb.zyn
      // remains.
      s.without_file(c.file);
    } else {
      s.with_file(c.file, c.content);
    }
  }
  Scenario s;
};

TEST_P(MenuLoadError, ShowsTheErrorScreen) {
  EXPECT_EQ(s.run(ProgramName::Zynmenu).end, RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.text_at(12, 14, 53), "Data File Not Found or Drive Specified Not Available!");
  EXPECT_EQ(s.text_at(14, 14, 52), "Refer to REFERENCE MANUAL if You Need Assistance....");
  EXPECT_EQ(s.colours(12, 14), kLightCyanOnBlack);
  EXPECT_EQ(s.colours(14, 65), kLightCyanOnBlack);
  EXPECT_EQ(s.text_at(18, 27, 25), "Press ANY Key to Continue");
  EXPECT_EQ(s.colours(18, 27), kYellowOnBlack);
  EXPECT_EQ(s.row_trimmed(22), "") << "the screen was cleared";
  EXPECT_EQ(s.beeps(), 1);
  // This is the record the scenario began with. A load that wrote setup.zyn before it had read
  // everything would have left drive B's record here.
  EXPECT_EQ(s.file("setup.zyn"), "\"A\",\"N\",\"0\",0,0\r\n") << "nothing was written";
}

// The reason on row 16, and on row 17 when it is longer than a row, each row
// centred between the screen's texts and its prompt.
TEST_P(MenuLoadError, NamesTheFileAndTheReasonOnLinesOfTheirOwn) {
  ASSERT_EQ(s.run(ProgramName::Zynmenu), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows_in_rows(16, 17, GetParam().reported));
  // Row 16 must hold something, as the loop below passes over an empty row; only row 17 may be
  // empty.
  EXPECT_NE(s.row_trimmed(16), "");
  for (int row : {16, 17}) {
    const std::string reason = s.row_trimmed(row);
    if (reason.empty()) continue;
    // The row keeps its leading blanks, so the first other character gives the column: index 20 is
    // column 21.
    const std::size_t first = reason.find_first_not_of(' ');
    const int column = static_cast<int>(first) + 1;
    const int length = static_cast<int>(reason.size() - first);
    EXPECT_GE(column, 2) << row;
    EXPECT_LE(column + length - 1, 79) << row << ": within the screen";
    // Compares the blanks left and right of the text. A reason of 40 characters from column 21
    // ends in column 60 and has 20 on each side; a difference of up to 2 is let through, since an
    // odd length cannot be centred exactly.
    EXPECT_LE(std::abs((column - 1) - (80 - (column + length - 1))), 2) << row << ": centred";
    EXPECT_TRUE(s.shows(row, column, reason.substr(first), kLightCyanOnBlack));
  }
  EXPECT_EQ(s.row_trimmed(15), "");
  EXPECT_EQ(s.text_at(18, 27, 25), "Press ANY Key to Continue");
}

TEST_P(MenuLoadError, EscThereEndsTheSuiteAfterTheFinalPause) {
  s.keys("<Esc>");
  EXPECT_EQ(s.run(ProgramName::Zynmenu).end, RunEnd::SuiteEnded);
  EXPECT_EQ(s.events().back(), (ConsoleEvent{ConsoleEvent::Kind::Pause, 1500, {}}));
  // The start flag 1 skips the splash, so the final pause is the only one in the run.
  EXPECT_EQ(s.pauses().size(), 1u);
  EXPECT_EQ(s.file("start.zyn"), "1\r\n");
}

TEST_P(MenuLoadError, AnyOtherKeyAsksForTheDriveAgain) {
  // The script ends right after this key, which leaves the drive question on the screen to be
  // checked.
  s.keys("<Enter>");
  EXPECT_EQ(s.run(ProgramName::Zynmenu).end, RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.text_at(13, 11, 27), "Enter DRIVE Designation for");
  EXPECT_EQ(s.row_trimmed(12), "");
  EXPECT_EQ(s.row_trimmed(8), "") << "no change banner";
}

INSTANTIATE_TEST_SUITE_P(
    Failures, MenuLoadError,
    ::testing::Values(
        LoadErrorCase{"setup missing", "setupb.zyn", nullptr, "setupb.zyn"},
        LoadErrorCase{"setup cut short", "setupb.zyn", "\"B\",\"N\"\r\n", "setupb.zyn"},
        LoadErrorCase{"database missing", "b/numbers.zyn", nullptr, "numbers.zyn"},
        LoadErrorCase{"drive not ready", "b", nullptr, "drive B is not ready"},
        LoadErrorCase{"empty database", "b/numbers.zyn", "", "has no header line"},
        LoadErrorCase{"bad date", "b/numbers.zyn",
                      "\"B\",\"N\",\"0\",0,49\r\n\"12345\",1,2,3,4,5,6,0,0\r\n", "line 2"},
        LoadErrorCase{"cut short", "b/numbers.zyn",
                      "\"B\",\"N\",\"0\",0,49\r\n\"010101\",1,2,3\r\n", "numbers.zyn, line"},
        // A damaged record is refused, with its line and what is wrong.
        LoadErrorCase{"number above 70", "b/numbers.zyn",
                      "\"B\",\"N\",\"0\",0,49\r\n\"010101\",1,2,3,4,5,6,0,0\r\n"
                      "\"010201\",1,2,3,4,5,71,0,0\r\n",
                      "b/numbers.zyn, line 3"},
        LoadErrorCase{"month thirteen", "b/numbers.zyn",
                      "\"B\",\"N\",\"0\",0,49\r\n\"133189\",1,2,3,4,5,6,0,0\r\n",
                      "b/numbers.zyn, line 2: the date \"133189\" is not a date"},
        LoadErrorCase{"highest above 70", "setupb.zyn", "\"B\",\"N\",\"0\",0,80\r\n",
                      "setupb.zyn, line 1"}));

// Anything but a regular file named like the database is refused at once
// (a FIFO would otherwise hold the load on a blank screen).
TEST(MenuLoad, AFifoForADatabaseShowsTheLoadErrorScreenAtOnce) {
  Scenario s;
  with_three_games(s).with_file("start.zyn", "1\r\n").with_file("drive.zyn", "\"B\"\r\n");
  // mkfifo fails when the name is already taken, so the good database has to go first.
  s.without_file("b/numbers.zyn");
  ASSERT_EQ(::mkfifo(s.path("b/numbers.zyn").c_str(), 0644), 0);
  ASSERT_EQ(s.run(ProgramName::Zynmenu), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(12, 14, "Data File Not Found or Drive Specified Not Available!"));
  EXPECT_TRUE(s.shows_in_row(16, "numbers.zyn is not a regular file"));
}

TEST(MenuLoad, AfterTheLoadErrorTheDriveTypedIsLoaded) {
  Scenario s;
  with_three_games(s).with_file("start.zyn", "1\r\n").with_file("drive.zyn", "\"B\"\r\n");
  // Enter leaves the error screen and "c" answers the question. Drive B stays broken, so only a
  // load of the newly typed drive can reach the main menu.
  s.without_file("b/numbers.zyn").keys("<Enter>c");
  EXPECT_EQ(s.run(ProgramName::Zynmenu).end, RunEnd::ScriptUsedUp);
  EXPECT_TRUE(on_main_menu(s));
  EXPECT_EQ(s.file("drive.zyn"), "\"c\"\r\n");
  EXPECT_EQ(s.file("setup.zyn"), setup_record("C", 3, 43));
}

TEST(MenuLoad, WritesTheRecordToTheSetupFileOfItsOwnLetter) {
  Scenario s;
  // The setup file of drive A carries the letter B. The 4 drawings are counted on drive A, but the
  // record goes to setupb.zyn after its own letter; setupa.zyn keeps its old count of 7.
  s.with_file("start.zyn", "1\r\n")
      .with_file("drive.zyn", "\"a\"\r\n")
      .with_file("setupa.zyn", setup_record("B", 7, 45))
      .with_file("a/numbers.zyn", database("A", 4));
  EXPECT_EQ(s.run(ProgramName::Zynmenu).end, RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.file("setupa.zyn"), setup_record("B", 7, 45));
  EXPECT_EQ(s.file("setupb.zyn"), setup_record("B", 4, 45));
  EXPECT_EQ(s.file("setup.zyn"), setup_record("B", 4, 45));
}

TEST(MenuLoad, AnInterruptedRewriteIsFinishedBeforeTheRecount) {
  Scenario s;
  // Only tempfile.zyn holds the drawings. The load has to put it in the place of numbers.zyn
  // before it counts, or it would end on the error screen as for a missing database.
  s.with_file("start.zyn", "1\r\n")
      .with_file("drive.zyn", "\"A\"\r\n")
      .with_file("setupa.zyn", setup_record("A", 0, 49))
      .without_file("a/numbers.zyn")
      .with_file("a/tempfile.zyn", database("A", 5));
  EXPECT_EQ(s.run(ProgramName::Zynmenu).end, RunEnd::ScriptUsedUp);
  EXPECT_TRUE(on_main_menu(s));
  EXPECT_EQ(s.file("setup.zyn"), setup_record("A", 5, 49));
  EXPECT_EQ(s.file("a/numbers.zyn"), database("A", 5));
}

TEST(MenuSetupWarning, FollowsEveryLoadOfAGameThatIsNotSetUp) {
  Scenario s;
  // No setup or database file is given here, so the scenario's own files make the game that is not
  // set up. The "x" ends the splash, "a" picks the drive, and the run stops at the warning.
  s.keys("xa");
  EXPECT_EQ(s.run(ProgramName::Zynmenu).end, RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.row_trimmed(12),
            "          WARNING!  Lottery Date Base MUST Be Setup to Continue!....");
  EXPECT_EQ(s.colours(12, 11), kLightRedOnBlack);
  // The colours are checked where they change: "WARNING!" is columns 11 to 18 with two blanks
  // behind it, and "MUST" is columns 39 to 42, with the next colour from 43.
  EXPECT_EQ(s.colours(12, 20), kLightGreenOnBlack);
  EXPECT_EQ(s.colours(12, 39), kLightRedOnBlack);
  EXPECT_EQ(s.colours(12, 42), kLightRedOnBlack);
  EXPECT_EQ(s.colours(12, 43), kLightGreenOnBlack);
  EXPECT_EQ(s.row_trimmed(14),
            "          Choose 'SYSTEM SETUP' From MAIN MENU, Then Select Choice A.");
  EXPECT_EQ(s.colours(14, 11), kLightGreenOnBlack);
  EXPECT_EQ(s.colours(14, 18), kYellowOnBlack);
  EXPECT_EQ(s.colours(14, 33), kLightGreenOnBlack);
  EXPECT_EQ(s.colours(14, 38), kYellowOnBlack);
  EXPECT_EQ(s.colours(14, 48), kLightGreenOnBlack);
  EXPECT_EQ(s.row_trimmed(16), "") << "no drawings to keep";
  EXPECT_EQ(s.text_at(18, 26, 29), "< Press ANY Key To Continue >");
  EXPECT_EQ(s.colours(18, 26), kLightCyanOnBlack);
  EXPECT_EQ(s.row_trimmed(22), "") << "the screen was cleared over \"Loading Menu.....\"";
  EXPECT_EQ(s.beeps(), 1);
  EXPECT_EQ(s.file("setup.zyn"), "\"A\",\"N\",\"0\",0,0\r\n");
}

// A database copied in beside a setup file not set up (from the old home,
// say): the warning names choice A, which would destroy the drawings; the
// line below it tells that choice B keeps them.
TEST(MenuSetupWarning, BesideDrawingsTellsThatChoiceBKeepsThem) {
  Scenario s;
  // Twelve drawings give a count of two digits and dates on both sides of day 10.
  s.with_file("a/numbers.zyn", database("A", 12)).keys("xa");
  ASSERT_EQ(s.run(ProgramName::Zynmenu), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(14, 11, "Choose 'SYSTEM SETUP' From MAIN MENU, Then Select Choice A."));
  // With the count 12 this part is 42 characters long, columns 11 to 52, which is why "Choice B"
  // is expected at column 53.
  EXPECT_TRUE(s.shows(16, 11, "It Holds 12 Drawings: To Keep Them Select ", kLightGreenOnBlack));
  EXPECT_TRUE(s.shows(16, 53, "Choice B", kYellowOnBlack));
  EXPECT_TRUE(s.shows(16, 63, "NOT", kLightRedOnBlack));
  EXPECT_TRUE(s.shows(16, 66, " Choice A.", kLightGreenOnBlack));
}

TEST(MenuSetupWarning, LeadsToTheMainMenuAfterAKey) {
  Scenario s;
  // The third key is for the warning. The main menu then opens although the game is still not set
  // up, with a hint beside its entries.
  s.keys("xa<Space>");
  EXPECT_EQ(s.run(ProgramName::Zynmenu).end, RunEnd::ScriptUsedUp);
  EXPECT_TRUE(on_main_menu(s));
  EXPECT_EQ(s.text_at(13, 41, 18), "<-- DO THIS FIRST!");
}

}  // namespace
}  // namespace quorvix
