// The bank's start-up and its bank screen: the flags it writes, the frame,
// the summary band of the database, the menu and the return to the main menu.
#include "tests/scenario/bank_fixture.h"

#include "common/console/glyphs.h"

namespace quorvix {
namespace {

using namespace testing::bank;
using testing::RunEnd;
using testing::Scenario;

// No keys are given, so the run ends with the menu waiting and everything checked here is the work
// of the start alone.
TEST(BankStart, WritesTheStartAndSortFlagsAndShowsTheBankScreen) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5, kFeb2});
  // Both flags start with values other than 1, so finding 1 afterwards proves that they were
  // written.
  s.with_file("start.zyn", "0\r\n").with_file("sort.zyn", "3\r\n");
  EXPECT_EQ(s.run(ProgramName::Zynnew).end, RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.file("start.zyn"), "1\r\n");
  EXPECT_EQ(s.file("sort.zyn"), "1\r\n");
  // Starting the bank does not rewrite the database: even the stale header is still there.
  EXPECT_EQ(s.file("a/numbers.zyn"), appended({kJan5, kFeb2}));

  // The frame, the summary band of the file's last drawing and the menu.
  EXPECT_TRUE(s.screen_is_golden("screens/bank_screen.txt"));
}

// The two files disagree: the drive file names C, which has no folder, and the setup names A. A
// count of 1 can come from the database on A alone.
TEST(BankStart, TakesTheDriveFromTheSetupNotFromTheDriveFile) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5});
  s.with_file("drive.zyn", "\"C\"\r\n").without_file("c");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(18, 31, "  1"));
}

// The later date stands first in the file, so showing 01/05/89 proves that the last line counts
// and not the latest date. The game comes from the setup, since the database header holds zeros
// where the band says 49.
TEST(BankBankScreen, SummaryBandShowsSizeGameAndTheLastDrawingOfTheFile) {
  Scenario s;
  set_up_bank(s, kTwoBonus, {kFeb2, kJan5});
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.text_at(18, 14, 53), " DATA BASE SIZE:   2 LOTTERY PLAYED: PICK 6 FROM 49  ");
  EXPECT_EQ(s.text_at(19, 14, 53), " LAST RECORDED DATE: 01/05/89 05-12-23-34-40-41-07-00");
  // The band starts at column 14. On row 18 the size takes columns 31 to 33, the game starts at 51
  // and its highest number at 63; on row 19 the date starts at 35, the main numbers at 44 and the
  // bonus part at 61.
  EXPECT_EQ(s.colours(18, 14), kBlackOnWhite);
  EXPECT_EQ(s.colours(18, 31), kRedOnWhite);
  EXPECT_EQ(s.colours(18, 34), kBlackOnWhite);
  EXPECT_EQ(s.colours(18, 51), kBlueOnWhite);
  EXPECT_EQ(s.colours(18, 63), kBlueOnWhite);
  EXPECT_EQ(s.colours(18, 66), kBlackOnWhite);
  EXPECT_EQ(s.colours(19, 35), kBlueOnWhite);
  EXPECT_EQ(s.colours(19, 44), kRedOnWhite);
  EXPECT_EQ(s.colours(19, 61), kMagentaOnWhite);
}

// With no drawing the date has no digits, but its place is padded so that the numbers still start
// at column 44. The bonus part stays blank.
TEST(BankBankScreen, AnEmptyDatabaseShowsSizeZeroTwoSlashesAndSixZeroGroups) {
  Scenario s;  // the installed data: a database holding only its header
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.text_at(18, 14, 53), " DATA BASE SIZE:   0 LOTTERY PLAYED: PICK 6 FROM  0  ");
  EXPECT_EQ(s.text_at(19, 14, 53), " LAST RECORDED DATE: //       00-00-00-00-00-00      ");
}

struct BonusPartCase {
  std::string_view setup;
  std::string_view expected;  // columns 61-66 of row 19
};

class BankBonusPart : public ::testing::TestWithParam<BonusPartCase> {};

// kFeb2 has the bonus numbers 8 and 9, different and not zero, so the text shows which of them was
// printed.
TEST_P(BankBonusPart, FollowsTheBonusFlagAndCode) {
  Scenario s;
  set_up_bank(s, GetParam().setup, {kFeb2});
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.text_at(19, 61, 6), GetParam().expected);
}

// The flag decides first, in either letter case: with N or n nothing is shown, even with code 2.
// With Y or y the first bonus appears even with code 0, and code 2 adds the second.
INSTANTIATE_TEST_SUITE_P(Setups, BankBonusPart,
                         ::testing::Values(BonusPartCase{kNoBonus, "      "},
                                           BonusPartCase{kOneBonus, "-08   "},
                                           BonusPartCase{kTwoBonus, "-08-09"},
                                           BonusPartCase{R"("A","y","2",7,49)", "-08-09"},
                                           BonusPartCase{R"("A","Y","0",7,49)", "-08   "},
                                           BonusPartCase{R"("A","n","2",7,49)", "      "}));

// `count` drawings of one date, as database text after the header line.
std::string many_drawings(int count) {
  // The header is not a drawing and does not count, so the size shown must equal `count`. The
  // lines being all alike makes no difference: each one counts.
  std::string database = std::string(kStaleHeader) + "\r\n";
  for (int i = 0; i < count; ++i) database += std::string(kJan5) + "\r\n";
  return database;
}

struct SizeCase {
  int drawings;
  std::string_view row;  // columns 14-66 of row 18, the whole band
  int game_column;       // where "PICK 6 FROM " stands
};

class BankDatabaseSize : public ::testing::TestWithParam<SizeCase> {};

// Up to 999 the size has the places of "###"; a larger size takes the places
// its digits need and moves the rest of the row to the right within the band.
TEST_P(BankDatabaseSize, IsShownWholeWithoutCoveringTheRest) {
  Scenario s;
  set_up_bank(s, kOneBonus, {});
  // Replaces the database set_up_bank has just written; the setup from that call stays in use.
  s.with_file("a/numbers.zyn", many_drawings(GetParam().drawings));
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(18, 14, GetParam().row));
  EXPECT_TRUE(s.shows(18, GetParam().game_column, "PICK 6 FROM 49", kBlueOnWhite));
  // The size starts at column 31 whatever its length; it grows to the right.
  EXPECT_EQ(s.colours(18, 31), kRedOnWhite);
  EXPECT_EQ(s.colours(18, GetParam().game_column - 1), kBlackOnWhite);
}

// The band is 53 columns wide. Up to 999 the row ends in two spare blanks; 1000 needs a fourth
// place, moves the game from column 51 to 52 and uses one of them, and 99999 uses the other,
// filling the band exactly.
INSTANTIATE_TEST_SUITE_P(
    Sizes, BankDatabaseSize,
    ::testing::Values(
        SizeCase{7, " DATA BASE SIZE:   7 LOTTERY PLAYED: PICK 6 FROM 49  ", 51},
        SizeCase{999, " DATA BASE SIZE: 999 LOTTERY PLAYED: PICK 6 FROM 49  ", 51},
        SizeCase{1000, " DATA BASE SIZE: 1000 LOTTERY PLAYED: PICK 6 FROM 49 ", 52},
        SizeCase{4210, " DATA BASE SIZE: 4210 LOTTERY PLAYED: PICK 6 FROM 49 ", 52},
        SizeCase{99999, " DATA BASE SIZE: 99999 LOTTERY PLAYED: PICK 6 FROM 49", 53}));

// Adding one drawing to 9999 gives 10000, five digits in the list's title. Without bonus numbers
// the "y" can follow the sixth number directly.
TEST(BankDatabaseSize, TheListOfAddedDrawingsShowsTheTrueSizeToo) {
  Scenario s;
  set_up_bank(s, kNoBonus, {});
  s.with_file("a/numbers.zyn", many_drawings(9999));
  s.keys(kAdd).keys("030389010203040506y");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(5, 45, "WINNING NUMBER RECORD:10000"));
}

TEST(BankBankScreen, MenuPanelWithArrowHintAndTheBarOnTheFirstItem) {
  Scenario s;
  set_up_bank(s, kOneBonus, {});
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  const char* items[] = {" ADD Winning Lottery Numbers ", " UPDATE/CHANGE Lottery Numbers ",
                         " DELETE Lottery Numbers ", " RETURN TO MAIN MENU "};
  for (int i = 0; i < 4; ++i) {
    // The items stand on every second row: 8, 10, 12 and 14.
    const int row = 8 + 2 * i;
    EXPECT_EQ(s.glyph(row, 24), static_cast<unsigned char>(glyph::kSquare));
    EXPECT_EQ(s.text_at(row, 26, static_cast<int>(std::string_view(items[i]).size())), items[i]);
    EXPECT_EQ(s.colours(row, 26), i == 0 ? kBlackOnWhite : kBrightWhiteOnBlack);
  }
  EXPECT_EQ(s.glyph(7, 57), glyph::kUpDownArrow);
  EXPECT_EQ(s.colours(7, 57), kLightRedOnBlack);
  EXPECT_EQ(s.colours(15, 22), kBlackOnBlack);
  EXPECT_EQ(s.colours(7, 58), kBlackOnBlack);
  EXPECT_FALSE(s.screen().cursor_visible());
}

// Of the three keys <Up> is the one that works, moving the bar from row 8 to row 14. The letter
// and <Esc> buzz once each and leave the bar and the bank screen as they are.
TEST(BankBankScreen, UpFromTheFirstItemWrapsToReturnAndOtherKeysBuzz) {
  Scenario s;
  set_up_bank(s, kOneBonus, {});
  s.keys("<Up>x<Esc>");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.colours(14, 26), kBlackOnWhite);
  EXPECT_EQ(s.colours(8, 26), kBrightWhiteOnBlack);
  EXPECT_EQ(s.buzzes(), 2);
}

// kReturn reaches the last item by wrapping upwards from the first.
TEST(BankReturn, WritesSetupBackAsReadAndHandsControlToTheMainMenu) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5});
  with_menu_stand_in(s);
  s.keys(kReturn);
  EXPECT_EQ(s.run(ProgramName::Zynnew).end, RunEnd::SuiteEnded);
  EXPECT_EQ(s.trail(), (std::vector<ProgramName>{ProgramName::Zynnew, ProgramName::Zynmenu}));
  // The recorded drawings stay as read (7), not the count of the file (1).
  EXPECT_EQ(s.file("setup.zyn"), std::string(kOneBonus) + "\r\n");
  // Returning leaves the database alone too, stale header included.
  EXPECT_EQ(s.file("a/numbers.zyn"), appended({kJan5}));
}

}  // namespace
}  // namespace quorvix
