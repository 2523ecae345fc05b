// ZYNSORT: every drawing of the file read, put in time order by the
// century-window date (equal dates keeping their order) and written back with
// a header from setup.zyn carrying the count; the setup files then agree with
// it. Failures leave the database as it was and lead, through ZYNNEW2, back
// to the main menu.
#include <algorithm>
#include <filesystem>
#include <random>

#include "common/files/config.h"
#include "tests/scenario/analysis_fixture.h"
#include "tests/support/csv_fixture.h"

namespace quorvix {
namespace {

using namespace testing::analysis;
using testing::crlf_lines;
using testing::RunEnd;
using testing::Scenario;

// A stale header: the sort writes setup.zyn's record instead.
constexpr std::string_view kStale = R"("A","N","0",0,0)";

// One drawing line of a 6/49 game with one bonus number, dated `date`.
std::string on(std::string_view date, std::string_view numbers = "5,12,23,34,40,41,7,0") {
  return "\"" + std::string(date) + "\"," + std::string(numbers);
}

// The setup record of a 6/49 game with one bonus number and `count` drawings.
std::string setup_with(int count) { return R"("A","Y","1",)" + std::to_string(count) + ",49"; }

std::string lines_text(std::string_view header, const std::vector<std::string>& lines) {
  std::string text = std::string(header) + "\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The suite before a sort: setup.zyn recording `recorded` drawings, the sort
// flag 1, the database with a stale header and `lines`. ZYNNEW2 is a stand-in
// unless `real_analysis_menu`.
void set_up_sort(Scenario& s, int recorded, const std::vector<std::string>& lines,
                 bool real_analysis_menu = false) {
  set_up_analysis(s, setup_with(recorded), {}, kSortPending);
  s.with_file("a/numbers.zyn", lines_text(kStale, lines));
  if (real_analysis_menu) {
    with_stand_ins(s);
  } else {
    s.with_stand_in(ProgramName::Zynnew2);
  }
}

struct SortCase {
  const char* name;
  int recorded;                     // in setup.zyn
  std::vector<std::string> input;   // the database's drawings
  std::vector<std::string> sorted;  // what the sort writes
};

class SortOrder : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortOrder, WritesEveryDrawingInTimeOrderWithTheCountItRead) {
  const SortCase& c = GetParam();
  Scenario s;
  set_up_sort(s, c.recorded, c.input);
  ASSERT_EQ(s.run(ProgramName::Zynsort), RunEnd::SuiteEnded);
  const std::string header = setup_with(static_cast<int>(c.sorted.size()));
  EXPECT_EQ(s.file("a/numbers.zyn"), lines_text(header, c.sorted));
  EXPECT_EQ(s.file("setup.zyn"), header + "\r\n");
  EXPECT_EQ(s.file("setupa.zyn"), header + "\r\n");
  EXPECT_EQ(read_flag(s.suite(), kSortFlagFile), kJustSorted);
  EXPECT_FALSE(s.exists("a/numbers.zyn.tmp"));
  EXPECT_FALSE(s.exists("a/rnumbers.zyn"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortOrder,
    ::testing::Values(SortCase{"AlreadySorted",
                               3,
                               {on("010589"), on("020289"), on("030389")},
                               {on("010589"), on("020289"), on("030389")}},
                      SortCase{"EqualDatesKeepTheirOrder",
                               4,
                               {on("030389"), on("010589", "1,2,3,4,5,6,7,0"), on("020289"),
                                on("010589", "9,10,11,12,13,14,15,0")},
                               {on("010589", "1,2,3,4,5,6,7,0"),
                                on("010589", "9,10,11,12,13,14,15,0"), on("020289"), on("030389")}},
                      // As text YYMMDD would put 2003 first; the century window reads 03 as
                      // 2003 and 50 as 1950.
                      SortCase{"AcrossTheYear2000",
                               3,
                               {on("061598"), on("031503"), on("121050")},
                               {on("121050"), on("061598"), on("031503")}},
                      SortCase{"HeaderOnly", 0, {}, {}},
                      SortCase{"OneDrawing", 1, {on("020289")}, {on("020289")}},
                      // The setup's count is stale: no drawing is dropped, none invented.
                      SortCase{"MoreDrawingsThanRecorded",
                               2,
                               {on("040489"), on("030389"), on("020289"), on("010589")},
                               {on("010589"), on("020289"), on("030389"), on("040489")}},
                      SortCase{"FewerDrawingsThanRecorded",
                               6,
                               {on("030389"), on("010589")},
                               {on("010589"), on("030389")}},
                      // Only a record whose main number 1 is 0 (blanked out by an older
                      // version) is left out, whatever its date.
                      SortCase{"BlankedDrawingsLeftOut",
                               4,
                               {on("030389"), on("000000", "0,0,0,0,0,0,0,0"), on("010589"),
                                on("020289", "0,12,23,34,40,41,7,0")},
                               {on("010589"), on("030389")}}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

TEST(SortProgram, RemovesTheScratchFileOfAnOlderRunAndWritesNone) {
  Scenario s;
  set_up_sort(s, 2, {on("020289"), on("010589")});
  s.with_file("a/rnumbers.zyn", std::string(44, 'x'));
  ASSERT_EQ(s.run(ProgramName::Zynsort), RunEnd::SuiteEnded);
  EXPECT_FALSE(s.exists("a/rnumbers.zyn"));
  EXPECT_EQ(s.file("a/numbers.zyn"), lines_text(setup_with(2), {on("010589"), on("020289")}));
}

// A rewrite interrupted after its temporary file was complete: the temporary
// file becomes the database, and that is sorted.
TEST(SortProgram, SortsTheDatabaseAnInterruptedRewriteLeft) {
  Scenario s;
  set_up_sort(s, 2, {});
  s.without_file("a/numbers.zyn")
      .with_file("a/tempfile.zyn", lines_text(kStale, {on("020289"), on("010589")}));
  ASSERT_EQ(s.run(ProgramName::Zynsort), RunEnd::SuiteEnded);
  EXPECT_EQ(s.file("a/numbers.zyn"), lines_text(setup_with(2), {on("010589"), on("020289")}));
  EXPECT_FALSE(s.exists("a/tempfile.zyn"));
}

// The whole Canadian history (4,210 drawings, 1982 to 2024), shuffled, comes
// back in the order of its CSV.
TEST(SortProgram, PutsARealHistoryShuffledBackInTimeOrder) {
  const std::vector<Drawing> history = testing::fixture_drawings("ca_lotto649.csv");
  std::vector<Drawing> shuffled = history;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(649));
  const int count = static_cast<int>(history.size());
  Scenario s;
  set_up_sort(s, count, {});
  s.with_file("a/numbers.zyn", database_text(kStale, shuffled));
  ASSERT_EQ(s.run(ProgramName::Zynsort), RunEnd::SuiteEnded);
  EXPECT_TRUE(s.file("a/numbers.zyn") == database_text(setup_with(count), history));
}

// The sort's screen over the analysis menu as it hands control back.
TEST(SortProgram, EndsWithOkUnderItsBanner) {
  Scenario s;
  set_up_sort(s, 2, {on("020289"), on("010589")});
  ASSERT_EQ(s.run(ProgramName::Zynsort), RunEnd::SuiteEnded);
  EXPECT_TRUE(s.shows(21, 19, " Please wait. Sorting Lottery Data Base... ", kYellowOnRed));
  EXPECT_TRUE(s.shows(22, 19, std::string(19, ' '), kBrightWhiteOnRed));
  EXPECT_TRUE(s.shows(22, 38, "OK!", kBrightWhiteOnRed));
  EXPECT_TRUE(s.shows(22, 41, std::string(20, ' '), kBrightWhiteOnRed));
  EXPECT_EQ(s.screen().border(), colour::kCyan);
  EXPECT_EQ(s.beeps(), 1);
}

struct SortFailureCase {
  const char* name;
  void (*break_it)(Scenario&);
  std::string_view reported;  // part of the message shown
};

class SortFailure : public ::testing::TestWithParam<SortFailureCase> {};

// The reason over the menu's foot; a key goes back to ZYNNEW2, which sends
// the user to the main menu (no analysis on an unsorted database) and leaves
// the sort to be tried again at the next visit. The database is untouched.
TEST_P(SortFailure, ShowsTheReasonAndLeadsThroughTheAnalysisMenuToTheMainMenu) {
  Scenario s;
  set_up_sort(s, 2, {on("020289"), on("010589")}, /*real_analysis_menu=*/true);
  GetParam().break_it(s);
  const std::string database = s.file("a/numbers.zyn");
  const std::string setup = s.file("setup.zyn");
  ASSERT_EQ(s.run(ProgramName::Zynsort), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(19, 5, "The Lottery Data Base Could Not Be Sorted:", kYellowOnRed));
  EXPECT_TRUE(s.shows(22, 5, "Press Any Key To Return To The MAIN MENU....", kYellowOnRed));
  EXPECT_TRUE(s.shows_in_rows(20, 21, GetParam().reported));

  s.keys("<Esc>");
  ASSERT_EQ(s.run(ProgramName::Zynsort), RunEnd::SuiteEnded);
  EXPECT_EQ(s.trail().back(), ProgramName::Zynmenu);
  EXPECT_EQ(s.trail()[s.trail().size() - 2], ProgramName::Zynnew2);
  EXPECT_EQ(s.file("a/numbers.zyn"), database);
  EXPECT_EQ(s.file("setup.zyn"), setup);
  EXPECT_EQ(read_flag(s.suite(), kSortFlagFile), kSortPending);
  EXPECT_EQ(read_flag(s.suite(), kStartFlagFile), 1);
  EXPECT_FALSE(s.exists("a/numbers.zyn.tmp"));
}

// A sort.zyn the user may not write (mode 0444, holding 1): the sort could
// not tell its result, and ZYNNEW2 would start it again and again. It is
// refused before the database is touched, the reason on the sort's screen;
// a key leads straight back to the main menu, as that screen says.
TEST(SortFailure, ASortFlagThatMayNotBeWrittenIsShownAndTheMainMenuComesBack) {
  Scenario s;
  set_up_sort(s, 2, {on("020289"), on("010589")}, /*real_analysis_menu=*/true);
  s.with_file("start.zyn", "0\r\n");
  std::filesystem::permissions(s.path("sort.zyn"), std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::group_read |
                                                       std::filesystem::perms::others_read);
  const std::string database = s.file("a/numbers.zyn");
  ASSERT_EQ(s.run(ProgramName::Zynsort), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(19, 5, "The Lottery Data Base Could Not Be Sorted:", kYellowOnRed));
  EXPECT_TRUE(s.shows_in_rows(20, 21, "sort.zyn: may not be written (the file is read-only)"));
  EXPECT_EQ(s.file("a/numbers.zyn"), database);

  s.keys("<Space>");
  ASSERT_EQ(s.run(ProgramName::Zynsort), RunEnd::SuiteEnded);
  EXPECT_EQ(s.trail().back(), ProgramName::Zynmenu);
  EXPECT_EQ(s.trail()[s.trail().size() - 2], ProgramName::Zynsort);
  EXPECT_EQ(s.file("start.zyn"), "1\r\n") << "no splash on the way back";
  EXPECT_EQ(s.file("sort.zyn"), "1\r\n");
  EXPECT_EQ(s.file("a/numbers.zyn"), database);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SortFailure,
    ::
        testing::
            Values(
                SortFailureCase{"MissingSetup", [](Scenario& s) { s.without_file("setup.zyn"); },
                                "setup.zyn"},
                SortFailureCase{"DamagedSetup",
                                [](Scenario& s) {
                                  s.with_file("setup.zyn", R"("A","Y","7",2,49)"
                                                           "\r\n");
                                },
                                "setup.zyn, line 1"},
                SortFailureCase{"MissingDatabase",
                                [](Scenario& s) { s.without_file("a/numbers.zyn"); },
                                "numbers.zyn"},
                SortFailureCase{
                    "DriveNotReady",
                    [](Scenario& s) {
                      s.with_file("setup.zyn", R"("B","Y","1",2,49)"
                                               "\r\n")
                          .without_file("b");
                    },
                    "drive B is not ready"},
                // A 0 that is not main number 1 is damage, not a blanked drawing.
                SortFailureCase{
                    "DamagedDrawing",
                    [](Scenario& s) {
                      s.with_file(
                          "a/numbers.zyn",
                          lines_text(kStale, {on("020289"), on("010589", "5,0,23,34,40,41,7,0")}));
                    },
                    "a/numbers.zyn, line 3: the number 0 is outside 1 to 49"},
                SortFailureCase{"ReadOnlyDatabase",
                                [](Scenario& s) {
                                  std::filesystem::permissions(s.path("a/numbers.zyn"),
                                                               std::filesystem::perms::owner_read);
                                },
                                "read-only"}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

}  // namespace
}  // namespace quorvix
