// ZYNMENU's main menu: its cells and colours, the highlight bar, the hand-over
// to the three working programs with its conditions, the short-database
// screen, and leaving the suite through the sixteen colour frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/console/glyphs.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::RunEnd;
using testing::Scenario;

// A return to the menu on drive A with a game of highest number `highest`
// and a database of `drawings` drawings.
void return_to_menu(Scenario& s, int highest, int drawings) {
  // The first line is the game, with its highest number last and a 0 before it; the records
  // follow. Each record's date is "0101" and a two-digit year counted up from 10, so three
  // drawings give "010110", "010111" and "010112". The date keeps its six characters only up to 90
  // drawings.
  std::string base = "\"A\",\"N\",\"0\",0," + std::to_string(highest) + "\r\n";
  for (int i = 0; i < drawings; ++i)
    base += "\"0101" + std::to_string(10 + i) + "\",1,2,3,4,5,6,0,0\r\n";
  // The flag "1" makes this a return rather than a first start; leaving the suite turns it into
  // "0".
  s.with_file("start.zyn", "1\r\n").with_file("drive.zyn", "\"A\"\r\n");
  // This repeats the database's first line. Its count field stays 0 whatever `drawings` is, so a
  // right count later can only come from reading the records.
  s.with_file("setupa.zyn", "\"A\",\"N\",\"0\",0," + std::to_string(highest) + "\r\n");
  s.with_file("a/numbers.zyn", base);
}

// The blanks at both ends belong to the items: the bar covers them, and the tests compare them.
constexpr const char* kItems[] = {" The WINNING NUMBERS BANK ", " SEARCHING HIGH and LOW ",
                                  " PLACE YOUR BETS ", " SYSTEM SETUP ", " EXIT "};

// Holds one suite for one run. A test that needs a second run from a fresh menu builds its own
// Scenario, as the wrap test does.
struct MainMenu : ::testing::Test {
  Scenario s;
  void show(int highest, int drawings, std::string_view keys = "") {
    return_to_menu(s, highest, drawings);
    s.keys(keys);
    ASSERT_EQ(s.run(ProgramName::Zynmenu).end, RunEnd::ScriptUsedUp);
  }
  // Items stand on every second row from 7 to 15. Column 27 is the leading blank of each text, so
  // its colours tell whether the bar lies there. A result of 1 shows that the bar left its old
  // item when it moved.
  int items_with_bar() const {
    int count = 0;
    for (int item = 0; item < 5; ++item) count += s.colours(7 + 2 * item, 27) == kBlackOnWhite;
    return count;
  }
};

// The cells at (2, 18), (2, 62) and (19, 40) lie just outside the black panel, and (2, 19) and
// (18, 61) are its opposite corners. Together they pin the panel to rows 2 to 18 and columns 19 to
// 61.
TEST_F(MainMenu, PanelBoxAndTextsInTheirCellsAndColours) {
  show(49, 0);
  EXPECT_EQ(s.colours(1, 1), kBrightWhiteOnBlue);
  EXPECT_EQ(s.colours(2, 18), kBrightWhiteOnBlue);
  EXPECT_EQ(s.colours(2, 62), kBrightWhiteOnBlue);
  EXPECT_EQ(s.colours(19, 40), kBrightWhiteOnBlue);
  EXPECT_EQ(s.colours(2, 19), kBrightWhiteOnBlack) << "the black panel";
  EXPECT_EQ(s.colours(18, 61), kBrightWhiteOnBlack);
  EXPECT_EQ(s.colours(10, 21), kBrightWhiteOnBlack);
  using namespace glyph;
  // The frame runs one column inside the panel's sides, and its tees on row 4 part the title from
  // the items. The top edge is sampled only at columns 21 and 59 because a text interrupts it from
  // column 22.
  const std::vector<std::tuple<int, int, char>> box{
      {2, 20, kBoxTopLeft},     {2, 21, kBoxHorizontal},  {2, 59, kBoxHorizontal},
      {2, 60, kBoxTopRight},    {3, 20, kBoxVertical},    {3, 60, kBoxVertical},
      {4, 20, kBoxLeftTee},     {4, 40, kBoxHorizontal},  {4, 60, kBoxRightTee},
      {5, 20, kBoxVertical},    {17, 60, kBoxVertical},   {18, 20, kBoxBottomLeft},
      {18, 40, kBoxHorizontal}, {18, 60, kBoxBottomRight}};
  for (const auto& [row, column, glyph] : box) {
    // A plain char may be signed, so without the cast a glyph code above 127 could compare as a
    // negative number.
    EXPECT_EQ(s.glyph(row, column), static_cast<unsigned char>(glyph)) << row << "," << column;
    EXPECT_EQ(s.colours(row, column), kLightGreenOnBlack) << row << "," << column;
  }
  EXPECT_EQ(s.text_at(2, 22, 25), " (c) 2026 Kestrava, Inc. ");
  EXPECT_EQ(s.colours(2, 22), kLightGreenOnBlack);
  EXPECT_EQ(s.text_at(3, 31, 18), " M A I N  M E N U ");
  EXPECT_EQ(s.colours(3, 31), kYellowOnBlack);
  EXPECT_EQ(s.text_at(5, 33, 14), "SELECT CHOICE:");
  EXPECT_EQ(s.colours(5, 33), kBrightWhiteOnBlack);
  EXPECT_EQ(s.glyph(6, 58), static_cast<unsigned char>(kUpDownArrow));
  EXPECT_EQ(s.colours(6, 58), kYellowOnBlack);
  EXPECT_EQ(s.text_at(17, 26, 29), "Version 1.0  for PICK-6 Games");
  EXPECT_EQ(s.colours(17, 26), kLightGreenOnBlack);
  EXPECT_EQ(s.text_at(20, 18, 12), "Quorvix (tm)");
  EXPECT_EQ(s.colours(20, 18), kYellowOnBlue);
  EXPECT_EQ(s.text_at(22, 19, 33), "Copyright (c) 2026 Kestrava, Inc.");
  EXPECT_EQ(s.colours(22, 19), kLightCyanOnBlue);
  EXPECT_EQ(s.text_at(23, 31, 19), "All Rights Reserved");
  EXPECT_EQ(s.colours(23, 49), kLightCyanOnBlue);
  EXPECT_FALSE(s.screen().cursor_visible());
}

TEST_F(MainMenu, ItemsBehindTheirMarkerWithTheBarOnTheFirst) {
  show(49, 0);
  for (int item = 0; item < 5; ++item) {
    const int row = 7 + 2 * item;
    const std::string text = kItems[item];
    EXPECT_EQ(s.glyph(row, 25), static_cast<unsigned char>(glyph::kInverseBullet));
    EXPECT_EQ(s.colours(row, 25), kYellowOnBlack);
    EXPECT_EQ(s.text_at(row, 27, static_cast<int>(text.size())), text);
    const Colours expected = item == 0 ? kBlackOnWhite : kYellowOnBlack;
    EXPECT_EQ(s.colours(row, 27), expected) << "item " << item + 1;
    // The text starts at column 27, so its last cell is 26 plus its length: " EXIT " has six
    // characters and ends in column 32. Checking both ends shows that the bar spans the whole
    // item.
    EXPECT_EQ(s.colours(row, 26 + static_cast<int>(text.size())), expected);
  }
  // These are the 18 cells, columns 41 to 58, that hold the "DO THIS FIRST!" mark when the game is
  // not set up.
  EXPECT_EQ(s.text_at(13, 41, 18), "                  ") << "the game is set up";
}

// From the first item, Up goes to the fifth, on row 7 + 2 * 4 = 15.
TEST_F(MainMenu, DownMovesTheBarAndUpWrapsToExit) {
  show(49, 0, "<Down>");
  EXPECT_EQ(s.colours(9, 27), kBlackOnWhite);
  EXPECT_EQ(s.colours(7, 27), kYellowOnBlack);
  EXPECT_EQ(items_with_bar(), 1);
  Scenario up;
  return_to_menu(up, 49, 0);
  up.keys("<Up>");
  ASSERT_EQ(up.run(ProgramName::Zynmenu), RunEnd::ScriptUsedUp);
  EXPECT_EQ(up.colours(15, 27), kBlackOnWhite);
  EXPECT_EQ(up.colours(7, 27), kYellowOnBlack);
}

// Three keys give three buzzes, one each; a digit does not pick an item either.
TEST_F(MainMenu, LettersAndEscOnlyBuzz) {
  show(49, 0, "x<Esc>1");
  EXPECT_EQ(s.buzzes(), 3);
  EXPECT_EQ(s.colours(7, 27), kBlackOnWhite);
  EXPECT_EQ(items_with_bar(), 1);
}

// Two highest numbers count as not set up: 0, which brings a warning first, and 28, which goes
// straight to the menu.
class MainMenuNotSetUp : public ::testing::TestWithParam<int> {};

TEST_P(MainMenuNotSetUp, MarksSystemSetup) {
  Scenario s;
  return_to_menu(s, GetParam(), 0);
  // Without this key the script would run out on the warning, before the menu is drawn.
  s.keys(GetParam() == 0 ? "<Space>" : "");  // the setup warning of highest 0
  ASSERT_EQ(s.run(ProgramName::Zynmenu).end, RunEnd::ScriptUsedUp);
  // The item takes 14 cells with its closing blank, so the mark starts at column 41 and ends at
  // 58, the two cells whose colours are checked.
  EXPECT_EQ(s.text_at(13, 27, 32), " SYSTEM SETUP <-- DO THIS FIRST!");
  EXPECT_EQ(s.colours(13, 41), kLightCyanOnBlack);
  EXPECT_EQ(s.colours(13, 58), kLightCyanOnBlack);
}

INSTANTIATE_TEST_SUITE_P(Highest, MainMenuNotSetUp, ::testing::Values(0, 28));

// A stand-in for a working program: notes the colours it found and ends the suite.
class StandIn final : public Program {
 public:
  // The colours go out through a reference, so the test can read them after the run; its variable
  // must outlive that run.
  StandIn(SuiteContext& context, Colours& found) : context_(context), found_(found) {}
  ProgramName run() override {
    found_ = context_.console.colours();
    // Ending here keeps the trail at two programs, since control never returns to the menu.
    return ProgramName::End;
  }

 private:
  SuiteContext& context_;
  Colours& found_;
};

struct HandOverCase {
  const char* keys;
  ProgramName program;
  int drawings;
};

class MainMenuHandOver : public ::testing::TestWithParam<HandOverCase> {};

TEST_P(MainMenuHandOver, GivesControlToTheProgramInBlueOnBlue) {
  const HandOverCase& c = GetParam();
  Scenario s;
  return_to_menu(s, 49, c.drawings);
  Colours found{};
  s.with_program(c.program, [&found](SuiteContext& context) {
    return std::make_unique<StandIn>(context, found);
  });
  s.keys(c.keys);
  EXPECT_EQ(s.run(ProgramName::Zynmenu).end, RunEnd::SuiteEnded);
  EXPECT_EQ(s.trail(), (std::vector<ProgramName>{ProgramName::Zynmenu, c.program}));
  EXPECT_EQ(found, kBlueOnBlue);
  // Handing over leaves the flag at "1", unlike leaving the suite, which writes "0".
  EXPECT_EQ(s.file("start.zyn"), "1\r\n");
}

// Control handed to a program the build leaves out ends the suite with the
// runner's message, which names it.
TEST_P(MainMenuHandOver, AProgramLeftOutOfTheBuildEndsTheSuiteWithTheRunnersMessage) {
  const HandOverCase& c = GetParam();
  Scenario s;
  return_to_menu(s, 49, c.drawings);
  s.without_program(c.program).keys(c.keys);
  const auto outcome = s.run(ProgramName::Zynmenu);
  EXPECT_EQ(outcome.end, RunEnd::ProgramMissing);
  EXPECT_EQ(outcome.missing, c.program);
  EXPECT_EQ(outcome.error, "The program " + std::string(program_title(c.program)) +
                               " is not part of this build of the suite.");
  // The missing program never starts, so it does not enter the trail.
  EXPECT_EQ(s.trail(), (std::vector<ProgramName>{ProgramName::Zynmenu}));
}

// Only the second item needs recorded drawings, and 10 is the fewest it accepts; the other two
// hand over with an empty database.
INSTANTIATE_TEST_SUITE_P(Items, MainMenuHandOver,
                         ::testing::Values(HandOverCase{"<Enter>", ProgramName::Zynnew, 0},
                                           HandOverCase{"<Down><Enter>", ProgramName::Zynnew2, 10},
                                           HandOverCase{"<Down><Down><Enter>",
                                                        ProgramName::Zynwheel, 0}));

class MainMenuUnsetGame : public ::testing::TestWithParam<const char*> {};

// Ten drawings would be enough for the analysis, so it is the highest number of 28 that turns all
// three items into an exit.
TEST_P(MainMenuUnsetGame, LeavesTheSuiteInsteadOfHandingOver) {
  Scenario s;
  return_to_menu(s, 28, 10);
  s.keys(GetParam());
  EXPECT_EQ(s.run(ProgramName::Zynmenu).end, RunEnd::SuiteEnded);
  EXPECT_EQ(s.trail(), (std::vector<ProgramName>{ProgramName::Zynmenu}));
  // One pause of 1250 for each of the sixteen colour frames, then a closing one of 1500: the same
  // farewell as the EXIT item gives.
  std::vector<long> farewell(16, 1250);
  farewell.push_back(1500);
  EXPECT_EQ(s.pauses(), farewell);
  EXPECT_EQ(s.file("start.zyn"), "0\r\n");
}

INSTANTIATE_TEST_SUITE_P(Items, MainMenuUnsetGame,
                         ::testing::Values("<Enter>", "<Down><Enter>", "<Down><Down><Enter>"));

class MainMenuShortDatabase : public ::testing::TestWithParam<int> {};

// 0 is the empty database and 9 the largest count still refused.
TEST_P(MainMenuShortDatabase, RefusesAnalysisAndLoadsAgain) {
  Scenario s;
  return_to_menu(s, 49, GetParam());
  s.keys("<Down><Enter>");
  ASSERT_EQ(s.run(ProgramName::Zynmenu).end, RunEnd::ScriptUsedUp);
  // The trimmed row keeps its leading blanks, so the 18 of them also prove that the text starts in
  // column 19.
  EXPECT_EQ(s.row_trimmed(12), "                  Your Lottery Data Base Contains  " +
                                   std::to_string(GetParam()) + " Drawings");
  EXPECT_EQ(s.colours(12, 19), kYellowOnBlack);
  EXPECT_EQ(s.row_trimmed(14),
            "          You MUST Record 10 Past Drawings Before Attempting Analysis");
  EXPECT_EQ(s.colours(14, 11), kYellowOnBlack);
  EXPECT_EQ(s.text_at(22, 28, 25), "Press ANY KEY To Continue");
  EXPECT_EQ(s.colours(22, 28), kBrightWhiteOnBlack);
  EXPECT_EQ(s.colours(1, 1), kYellowOnBlack);
  EXPECT_EQ(s.beeps(), 1);
}

INSTANTIATE_TEST_SUITE_P(Drawings, MainMenuShortDatabase, ::testing::Values(0, 9));

TEST(MainMenuShortDatabase, AKeyThereLoadsAgainAndShowsTheMenu) {
  Scenario s;
  return_to_menu(s, 49, 3);
  // The second "<Down><Enter>" reaches the refusal again only because loading puts the bar back on
  // the first item. Had it stayed on the second, Down would have led to the third, which hands
  // over without any drawings.
  s.keys("<Down><Enter><Space><Down><Enter>");
  ASSERT_EQ(s.run(ProgramName::Zynmenu).end, RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.text_at(12, 19, 43), "Your Lottery Data Base Contains  3 Drawings");
  // The 3 was counted from the records while loading, as the prepared setup file said 0.
  EXPECT_EQ(s.file("setup.zyn"), "\"A\",\"N\",\"0\",3,49\r\n");
  EXPECT_EQ(s.beeps(), 2);
}

TEST(MainMenuExit, PlaysSixteenFramesWritesStartFlagZeroAndEnds) {
  Scenario s;
  return_to_menu(s, 49, 0);
  // Snapshots must be asked for before the run, because the frames are read back from its pauses.
  // Up wraps to EXIT.
  s.keep_pause_snapshots().keys("<Up><Enter>");
  EXPECT_EQ(s.run(ProgramName::Zynmenu).end, RunEnd::SuiteEnded);
  std::vector<long> expected(16, 1250);
  expected.push_back(1500);
  ASSERT_EQ(s.pauses(), expected);
  for (int background = 0; background <= 3; ++background) {
    for (int foreground = 1; foreground <= 4; ++foreground) {
      const Screen& frame =
          s.screen_at_pause(static_cast<std::size_t>(background * 4 + foreground - 1));
      // Foregrounds 2 and 3 give frames without text, yet their blank cells must still carry the
      // frame's colours. Characters are compared apart from colours because in foreground 1 on
      // background 1 the text is there but cannot be seen.
      const bool with_text = foreground == 1 || foreground == 4;
      EXPECT_EQ(frame.row_text(12).substr(25, 28),
                with_text ? "We Want YOU to be a WINNER!!" : std::string(28, ' '))
          << "frame " << foreground << " on " << background;
      for (auto [row, column] : {std::pair{1, 1}, std::pair{12, 30}, std::pair{25, 80}}) {
        EXPECT_EQ(frame.at(row, column).fg, foreground);
        EXPECT_EQ(frame.at(row, column).bg, background);
      }
    }
  }
  // The suite leaves an empty screen in its plain colours with the cursor at the top left, so
  // nothing of the last frame remains.
  for (int row = 1; row <= kRows; ++row) EXPECT_EQ(s.row_trimmed(row), "");
  EXPECT_EQ(s.colours(12, 26), kBrightWhiteOnBlack);
  EXPECT_EQ(s.screen().cursor_row(), 1);
  EXPECT_EQ(s.screen().cursor_column(), 1);
  EXPECT_EQ(s.file("start.zyn"), "0\r\n");
}

}  // namespace
}  // namespace quorvix
