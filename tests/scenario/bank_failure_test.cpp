// Files the bank cannot use: a missing, malformed or unreadable database or
// configuration file, a missing drive, a flag file that cannot be written.
// Each gets the bank's failure screen naming the problem and a key back to
// the main menu; nothing is written.
#include "tests/scenario/bank_fixture.h"

namespace quorvix {
namespace {

using namespace testing::bank;
using testing::RunEnd;
using testing::Scenario;
using testing::crlf_lines;

struct FailureCase {
  const char* name;
  void (*break_it)(Scenario&);
  std::string_view reported;  // part of the message shown
};

class BankFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(BankFailure, IsReportedOnTheBanksScreenAndLeadsBackToTheMainMenu) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5});
  s.with_file("sort.zyn", "0\r\n");
  GetParam().break_it(s);
  const std::string database = s.file("a/numbers.zyn");
  const std::string setup = s.file("setup.zyn");
  with_menu_stand_in(s);
  s.keys("<Esc>");
  EXPECT_EQ(s.run(ProgramName::Zynnew).end, RunEnd::SuiteEnded);
  EXPECT_EQ(s.trail(), (std::vector<ProgramName>{ProgramName::Zynnew, ProgramName::Zynmenu}));
  // The stand-in draws nothing: the failure screen is still there.
  EXPECT_TRUE(s.shows(9, 8, "THE WINNING NUMBERS BANK Cannot Use Its Data Files:"));
  EXPECT_TRUE(s.shows_in_rows(11, 14, GetParam().reported));
  EXPECT_EQ(s.text_at(17, 8, 44), "Press Any Key To Return To The MAIN MENU....");
  EXPECT_EQ(s.colours(11, 8), kBlackOnWhite);
  EXPECT_EQ(s.colours(17, 8), kBrightWhiteOnBrown);
  EXPECT_EQ(s.screen().border(), colour::kBrown);
  EXPECT_EQ(s.beeps(), 1);
  EXPECT_EQ(s.file("a/numbers.zyn"), database);
  EXPECT_EQ(s.file("setup.zyn"), setup);
  EXPECT_FALSE(s.exists("a/numbers.zyn.tmp"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BankFailure,
    ::testing::Values(
        FailureCase{"MissingDatabase", [](Scenario& s) { s.without_file("a/numbers.zyn"); },
                    "numbers.zyn"},
        FailureCase{"DatabaseWithoutHeader",
                    [](Scenario& s) { s.with_file("a/numbers.zyn", crlf_lines({kJan5})); },
                    "has no header line"},
        FailureCase{"ShortRecord",
                    [](Scenario& s) {
                      s.with_file("a/numbers.zyn",
                                  crlf_lines({kStaleHeader, kJan5, R"("020289",1,2,3)"}));
                    },
                    "numbers.zyn, line 3"},
        FailureCase{"MalformedDate",
                    [](Scenario& s) {
                      s.with_file("a/numbers.zyn",
                                  crlf_lines({kStaleHeader, R"("1589",1,2,3,4,5,6,0,0)"}));
                    },
                    "not six digits"},
        FailureCase{"DriveNotReady",
                    [](Scenario& s) {
                      s.with_file("setup.zyn", R"("B","Y","1",7,49)" "\r\n").without_file("b");
                    },
                    "drive B is not ready"},
        FailureCase{"MissingSetup", [](Scenario& s) { s.without_file("setup.zyn"); }, "setup.zyn"},
        FailureCase{"MissingDriveFile", [](Scenario& s) { s.without_file("drive.zyn"); },
                    "drive.zyn"},
        FailureCase{
            "SortFlagCannotBeWritten",
            [](Scenario& s) { s.without_file("sort.zyn").with_file("sort.zyn/in-the-way", "x"); },
            "sort.zyn"},
        // A number the game does not have (49 numbers) is a damaged record.
        FailureCase{"NumberAboveTheGame",
                    [](Scenario& s) {
                      s.with_file("a/numbers.zyn",
                                  crlf_lines({kStaleHeader, kJan5, R"("020289",1,2,3,4,5,50,0,0)"}));
                    },
                    "a/numbers.zyn, line 3"}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

// A database the user may not write is refused when the bank would write it:
// the failure screen gives the reason, and the file keeps its drawings and mode.
TEST(BankFailure, AReadOnlyDatabaseIsRefusedWithTheReason) {
  for (std::string_view action : {kAdd, kDelete}) {
    Scenario s;
    set_up_bank(s, kOneBonus, {kJan5});
    const std::filesystem::perms read_only =
        std::filesystem::perms::owner_read | std::filesystem::perms::group_read;
    std::filesystem::permissions(s.path("a/numbers.zyn"), read_only);
    with_menu_stand_in(s);
    s.keys(action).keys(action == kAdd ? "030389010203040506<Enter>7<Enter>y" : "010589nn");
    s.keys("<Space>");
    ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::SuiteEnded) << action;
    EXPECT_TRUE(s.shows(9, 8, "THE WINNING NUMBERS BANK Cannot Use Its Data Files:")) << action;
    EXPECT_TRUE(s.shows_in_rows(11, 14, "numbers.zyn: may not be")) << action;
    EXPECT_TRUE(s.shows_in_rows(11, 14, "(the file is read-only)")) << action;
    EXPECT_EQ(s.file("a/numbers.zyn"), appended({kJan5})) << action;
    EXPECT_EQ(std::filesystem::status(s.path("a/numbers.zyn")).permissions(), read_only);
    EXPECT_FALSE(s.exists("a/numbers.zyn.tmp")) << action;
  }
}

// A folder where a rewrite puts its temporary file: the rewrite is refused
// with the reason, and the database keeps its drawings.
TEST(BankFailure, AFolderInThePlaceOfTheTemporaryFileIsReportedAtTheRewrite) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5});
  s.with_file("a/numbers.zyn.tmp/in-the-way", "x");
  with_menu_stand_in(s);
  s.keys(kDelete).keys("010589nn").keys("<Space>");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::SuiteEnded);
  EXPECT_TRUE(s.shows(9, 8, "THE WINNING NUMBERS BANK Cannot Use Its Data Files:"));
  EXPECT_TRUE(s.shows_in_rows(11, 14, "a/numbers.zyn.tmp: cannot be"));
  EXPECT_EQ(s.file("a/numbers.zyn"), appended({kJan5}));
}

TEST(BankFailure, AnInterruptedRewriteIsFinishedBeforeTheBankCounts) {
  Scenario s;
  set_up_bank(s, kOneBonus, {});
  s.without_file("a/numbers.zyn").with_file("a/tempfile.zyn", rewritten(kOneBonus, {kJan5}));
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(18, 14, " DATA BASE SIZE:   1"));
  EXPECT_EQ(s.file("a/numbers.zyn"), rewritten(kOneBonus, {kJan5}));
  EXPECT_FALSE(s.exists("a/tempfile.zyn"));
}

TEST(BankFailure, ALongMessageIsWrappedAtBlanksWithinTheBand) {
  Scenario s;
  set_up_bank(s, kOneBonus, {});
  s.without_file("a/numbers.zyn");  // the message names the full path
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  ASSERT_FALSE(s.shows(12, 8, std::string(66, ' '))) << "the message runs on to row 12";
  // Cut at a blank: the words run on whole on the next line.
  EXPECT_FALSE(s.shows(12, 8, " "));
  EXPECT_TRUE(
      s.shows_in_rows(11, 12, "numbers.zyn: cannot be opened (No such file or directory)", 8, 66));
  for (int row = 11; row <= 12; ++row) {
    EXPECT_TRUE(s.shows(row, 74, "  "));
    EXPECT_EQ(s.colours(row, 74), kBlackOnWhite);
  }
  EXPECT_TRUE(testing::shows_box(
      s.screen(),
      {.top = 7, .left = 5, .bottom = 18, .right = 76, .notice = kBankNotice, .notice_column = 22},
      kYellowOnBrown));
}

}  // namespace
}  // namespace quorvix
