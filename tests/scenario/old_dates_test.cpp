// Databases written under the old rules, which took day 31 in every month
// and 29 February in every year: 02/31/89, 04/31/90 and 02/29/01 are stored
// dates. The start-up, the bank, the sort, the charts, ZYNWHEEL and export
// read and keep them as they stand; the bank can still find such a drawing to
// change or delete it; what is typed from now on, and what is imported, must
// be a calendar date.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/scenario/bank_fixture.h"
#include "tests/support/command_run.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using namespace testing::bank;
using testing::crlf_lines;
using testing::run_zynmenu;
using testing::RunEnd;
using testing::Scenario;
using testing::text_lines;

constexpr std::string_view kFeb31 = R"("023189",1,2,3,4,5,6,7,0)";
constexpr std::string_view kApr31 = R"("043190",8,9,10,11,12,13,14,0)";
constexpr std::string_view kFeb29 = R"("022901",15,16,17,18,19,20,21,0)";
constexpr std::string_view kFeb3 = R"("020389",1,2,3,4,5,6,8,0)";

// Drive A as the old home left it: a 6/49 game with one bonus number, its
// database holding the three old dates among two calendar dates.
std::string old_database() {
  return crlf_lines({R"("A","Y","1",5,49)", std::string(kJan5), std::string(kFeb31),
                     std::string(kFeb3), std::string(kApr31), std::string(kFeb29)});
}

// Its setup files count `recorded` drawings.
void set_up_old_drive(Scenario& s, int recorded = 5) {
  const std::string setup = "\"A\",\"Y\",\"1\"," + std::to_string(recorded) + ",49\r\n";
  s.with_file("drive.zyn", "\"A\"\r\n").with_file("start.zyn", "1\r\n");
  s.with_file("setupa.zyn", setup).with_file("setup.zyn", setup);
  s.with_file("a/numbers.zyn", old_database());
}

// Where the load refused the file ("the date "023189" is not a date") and
// sent the user back to the drive question, the main menu comes, with the
// drawings counted and the file as it was.
TEST(OldDates, AreLoadedAtTheStartAndKeptAsTheyStand) {
  Scenario s;
  set_up_old_drive(s, 0);
  ASSERT_EQ(s.start_suite(), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(3, 31, " M A I N  M E N U "));
  EXPECT_EQ(s.file("setupa.zyn"), "\"A\",\"Y\",\"1\",5,49\r\n");
  EXPECT_EQ(s.file("a/numbers.zyn"), old_database());
}

TEST(OldDates, TheBankShowsTheLastDrawingAsItStands) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5, kFeb31, kApr31, kFeb29});
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.text_at(19, 14, 53), " LAST RECORDED DATE: 02/29/01 15-16-17-18-19-20-21   ");
}

// The date typed to find a drawing may be any date a database holds; the
// other drawings are written back as they stand.
TEST(OldDates, TheBankFindsOneToDeleteIt) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kJan5, kFeb31, kApr31, kFeb29});
  s.keys(kDelete).keys("023189").keys("yn");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.file("a/numbers.zyn"), rewritten(kOneBonus, {kJan5, kApr31, kFeb29}));
}

// Found, a drawing's date is changed to a calendar date; the date the
// drawing gets must be one (04/31 again is refused as it is typed).
TEST(OldDates, TheBankFindsOneToGiveItACalendarDate) {
  Scenario s;
  set_up_bank(s, kOneBonus, {kFeb31, kApr31});
  s.keep_pause_snapshots().keys(kUpdate).keys("043190").keys("y0431");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(texts_at_pauses(s, 3500, 11, 1),
            std::vector<std::string>{"    INVALID ENTRY - TRY AGAIN"});
  s.keys(kUpdate).keys("043190").keys("y050190n").keys("yn");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.file("a/numbers.zyn"),
            rewritten(kOneBonus, {kFeb31, R"("050190",8,9,10,11,12,13,14,0)"}));
}

// Ordered by their digits: 02/31/89 after 02/28/89 and before 03/01/89.
TEST(OldDates, TheSortOrdersThemByTheirDigits) {
  Scenario s;
  s.with_file("drive.zyn", "\"A\"\r\n").with_file("sort.zyn", "1\r\n");
  s.with_file("setup.zyn", "\"A\",\"Y\",\"1\",4,49\r\n");
  const std::string mar1 = R"("030189",1,2,3,4,5,6,7,0)";
  const std::string feb28 = R"("022889",1,2,3,4,5,6,7,0)";
  s.with_file("a/numbers.zyn", crlf_lines({R"("A","Y","1",4,49)", std::string(kFeb29), mar1,
                                           std::string(kFeb31), feb28}));
  s.with_stand_in(ProgramName::Zynnew2);
  ASSERT_EQ(s.run(ProgramName::Zynsort), RunEnd::SuiteEnded);
  EXPECT_EQ(s.file("a/numbers.zyn"), crlf_lines({R"("A","Y","1",4,49)", feb28,
                                                 std::string(kFeb31), mar1, std::string(kFeb29)}));
}

// The database listing on the screen shows each date as it is stored.
TEST(OldDates, TheListingShowsThem) {
  Scenario s;
  set_up_old_drive(s);
  s.with_file("sort.zyn", "0\r\n").keys("<Enter>");
  ASSERT_EQ(s.run(ProgramName::Zynstat2), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows_in_rows(2, 21, "02/31/89"));
  EXPECT_TRUE(s.shows_in_rows(2, 21, "04/31/90"));
  EXPECT_TRUE(s.shows_in_rows(2, 21, "02/29/01"));
}

// CHECK FOR WINNERS finds the drawing of 02/31/89 and prints its date.
TEST(OldDates, ZynwheelSearchesThem) {
  Scenario s;
  set_up_old_drive(s);
  s.with_stand_in(ProgramName::Zynmenu);
  // Bet menu item 8; no bonus number in the search; three numbers, all drawings.
  s.keys("<Down><Down><Down><Down><Down><Down><Down><Enter>n03<Enter>010203 ");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  const std::vector<std::string> printed = s.printout_lines();
  EXPECT_NE(std::find_if(printed.begin(), printed.end(),
                         [](const std::string& line) {
                           return line.find("02/31/89    01 02 03") != std::string::npos;
                         }),
            printed.end())
      << ::testing::PrintToString(printed);
}

// Export writes such a date as it stands, in the history's form, and names
// each such drawing on its error output: an import refuses the date until
// it is corrected (the import keeps the calendar check).
TEST(OldDates, ExportWritesThemAsTheyStandAndWarnsOfEach) {
  Scenario s;
  set_up_old_drive(s);
  const auto run = run_zynmenu(s, {"export"});
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(text_lines(run.out),
            (std::vector<std::string>{
                "date,n1,n2,n3,n4,n5,n6,bonus", "1989-01-05,5,12,23,34,40,41,7",
                "1989-02-31,1,2,3,4,5,6,7", "1989-02-03,1,2,3,4,5,6,8",
                "1990-04-31,8,9,10,11,12,13,14", "2001-02-29,15,16,17,18,19,20,21"}));
  const std::string because =
      " is not in the calendar; it is exported as it stands, and an import refuses it until "
      "the date is corrected";
  const std::string database = "zynmenu: a/numbers.zyn, line ";
  EXPECT_EQ(text_lines(run.err), (std::vector<std::string>{
                                     database + "3: the date 1989-02-31" + because,
                                     database + "5: the date 1990-04-31" + because,
                                     database + "6: the date 2001-02-29" + because}));

  s.with_file("again.csv", run.out);
  const auto again = run_zynmenu(s, {"import", s.path("again.csv").string()});
  EXPECT_EQ(again.status, 1) << again;
  EXPECT_NE(again.err.find(":3: "), std::string::npos) << again;
  EXPECT_EQ(s.file("a/numbers.zyn"), old_database());
}

}  // namespace
}  // namespace quorvix
