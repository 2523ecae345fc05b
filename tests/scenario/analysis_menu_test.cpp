// ZYNNEW2's start, frame and menu, the hand-over to the sort and back, and the
// menu's dispatch to the chart programs and the main menu.
#include "analysis/analysis_program.h"
#include "common/files/config.h"
#include "common/printer/recording_print_device.h"
#include "tests/scenario/analysis_fixture.h"
#include "tests/support/row_watcher.h"

namespace quorvix {
namespace {

using namespace testing::analysis;
using testing::RunEnd;
using testing::Scenario;
using testing::shows;

// The frame and the menu with item 1 selected: the box with its title bar in
// red on cyan, the black panel, the items (in the listing colours but the
// first) and the arrow hint.
::testing::AssertionResult shows_menu(const Screen& screen) {
  constexpr Colours kListed = kLightCyanOnBlack;
  const std::vector<std::pair<int, std::string_view>> items = {
      {9, " SPOT TREND CHART "},         {10, " NUMBER STATISTICS "},
      {11, " SKIP & HIT CHART "},        {12, " HIT SEQUENCE CHART "},
      {13, " NUMBER OCCURRENCE CHART "}, {14, " REPEATING NUMBER SETS "},
      {15, " LIST DATA BASE DRAWINGS "}, {16, " RETURN TO MAIN MENU "}};
  for (const auto& [row, text] : items) {
    if (auto item = shows(screen, row, 27, "\xFE " + std::string(text), kListed); !item)
      return item;
  }
  const testing::Box frame{.top = 2,
                           .left = 20,
                           .bottom = 18,
                           .right = 60,
                           .notice = " (c) 2026 Kestrava, Inc. ",
                           .notice_column = 22,
                           .dividers = {6}};
  for (auto check :
       {testing::shows_box(screen, frame, kRedOnCyan), shows(screen, 8, 27, "\xFE ", kListed),
        shows(screen, 8, 29, " SCREEN TREND CHART ", kBlackOnWhite),
        shows(screen, 4, 26, " SEARCHING HIGH AND LOW..... ", kBlueOnWhite),
        shows(screen, 7, 22, std::string(35, ' '), kBlackOnBlack),
        shows(screen, 7, 57, "\x12", kYellowOnBlack),
        shows(screen, 17, 22, std::string(37, ' '), kBlackOnBlack)}) {
    if (!check) return check;
  }
  return ::testing::AssertionSuccess();
}

TEST(AnalysisMenu, DrawsTheFrameAndTheMenuWithItemOneSelected) {
  Scenario s;
  set_up_analysis(s, kOneBonus, weekly_drawings(120));
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.screen_is_golden("screens/analysis_menu.txt"));
}

// Up from item 1 wraps to item 9; a key that is not an arrow buzzes.
TEST(AnalysisMenu, TheBarWrapsAndOtherKeysBuzz) {
  Scenario s;
  set_up_analysis(s, kOneBonus, weekly_drawings(120));
  with_stand_ins(s);
  s.keys("<Up>x<Up>");
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(8, 29, " SCREEN TREND CHART ", kLightCyanOnBlack));
  EXPECT_TRUE(s.shows(16, 29, " RETURN TO MAIN MENU ", kLightCyanOnBlack));
  EXPECT_TRUE(s.shows(15, 29, " LIST DATA BASE DRAWINGS ", kBlackOnWhite));
  EXPECT_EQ(s.buzzes(), 1);
}

// Row 22 through ZYNNEW2's start up to its menu, with the sort flag given.
std::vector<std::string> row_22_at_start(int sort_flag) {
  Scenario s;
  set_up_analysis(s, kOneBonus, weekly_drawings(120), sort_flag);
  testing::RowWatcher watcher(22);
  Console console(watcher);
  RecordingPrintDevice printer;
  SuiteContext context{console, s.suite(), printer, [] { return LocalTime{}; }};
  EXPECT_THROW(make_program<AnalysisProgram>(context)->run(), ConsoleStop);
  return watcher.looks();
}

// "Loading Menu....." stands on the screen until the frame is drawn; after a
// sort the frame the sort ran over stays and no loading line is shown.
TEST(AnalysisMenu, ShowsTheLoadingLineUnlessItComesBackFromTheSort) {
  const std::vector<std::string> first_start = row_22_at_start(kNoSortPending);
  EXPECT_NE(std::find(first_start.begin(), first_start.end(), " Loading Menu....."),
            first_start.end());
  for (const std::string& look : row_22_at_start(kJustSorted)) {
    EXPECT_EQ(look.find("Loading"), std::string::npos) << look;
  }
}

// A program that keeps the screen it starts on, then ends the suite.
class ScreenKeeper final : public Program {
 public:
  ScreenKeeper(SuiteContext& context, Screen& kept) : context_(context), kept_(kept) {}
  ProgramName run() override {
    kept_ = context_.console.screen();
    return ProgramName::End;
  }

 private:
  SuiteContext& context_;
  Screen& kept_;
};

// Sort flag 1: the sort starts as soon as the menu is painted, before any key.
TEST(AnalysisMenu, HandsOverToTheSortRightAfterTheMenuIsPainted) {
  Scenario s;
  set_up_analysis(s, kOneBonus, weekly_drawings(120), kSortPending);
  Screen at_sort;
  s.with_program(ProgramName::Zynsort, [&at_sort](SuiteContext& context) {
    return std::make_unique<ScreenKeeper>(context, at_sort);
  });
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::SuiteEnded);
  EXPECT_EQ(s.trail(), (std::vector<ProgramName>{ProgramName::Zynnew2, ProgramName::Zynsort}));
  EXPECT_TRUE(testing::matches_golden_screen("screens/analysis_menu.txt", at_sort));
  for (const ConsoleEvent& event : s.events()) EXPECT_NE(event.kind, ConsoleEvent::Kind::KeyRead);
}

// Back from the sort (flag 3): flag 0, the sort's message blanked, the frame
// it ran over kept (not drawn again, no loading line), the menu again.
TEST(AnalysisMenu, ComesBackFromTheSortOverTheFrameItLeft) {
  Scenario s;
  std::vector<Drawing> drawings = weekly_drawings(120);
  std::swap(drawings.front(), drawings.back());
  set_up_analysis(s, kOneBonus, drawings, kSortPending);
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.trail(), (std::vector<ProgramName>{ProgramName::Zynnew2, ProgramName::Zynsort,
                                                 ProgramName::Zynnew2}));
  EXPECT_EQ(read_flag(s.suite(), kSortFlagFile), kNoSortPending);
  EXPECT_EQ(s.file("a/numbers.zyn"), database_text(kOneBonus, weekly_drawings(120)));
  EXPECT_TRUE(shows_menu(s.screen()));
  // A frame drawn again would have painted these cells red on cyan.
  EXPECT_TRUE(s.shows(21, 15, std::string(54, ' '), kLightCyanOnCyan));
  EXPECT_TRUE(s.shows(22, 15, std::string(54, ' '), kLightCyanOnCyan));
  EXPECT_TRUE(s.shows(22, 1, std::string(14, ' '), kRedOnCyan));
  EXPECT_EQ(s.screen().border(), colour::kCyan);  // the sort's
}

struct HandOverCase {
  const char* name;
  int item;
  ProgramName program;
  // The chart screen's title, for the programs that start on it.
  int title_column = 0;
  std::string_view title{};
};

class AnalysisHandOver : public ::testing::TestWithParam<HandOverCase> {};

TEST_P(AnalysisHandOver, HandsControlToTheProgramOfTheItem) {
  const HandOverCase& c = GetParam();
  Scenario s;
  set_up_analysis(s, kOneBonus, weekly_drawings(120));
  with_stand_ins(s);
  s.keys(choose_item(c.item));
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::SuiteEnded);
  EXPECT_EQ(s.trail(), (std::vector<ProgramName>{ProgramName::Zynnew2, c.program}));
  if (c.title_column > 0) {
    EXPECT_TRUE(s.shows(3, c.title_column, c.title, kLightCyanOnRed));
    EXPECT_TRUE(testing::shows_title_frame(s.screen(), {.notice = " (c) 2026 Kestrava, Inc. ",
                                                        .notice_column = 23,
                                                        .colours = kYellowOnRed,
                                                        .product_column = 18}));
    EXPECT_TRUE(s.shows(23, 17, " Quorvix (tm) ", kYellowOnRed));
    EXPECT_TRUE(s.shows(12, 1, std::string(80, ' '), kYellowOnRed));
  }
}

INSTANTIATE_TEST_SUITE_P(Items, AnalysisHandOver,
                         ::testing::Values(HandOverCase{"ScreenTrend", 1, ProgramName::Zynnew3},
                                           HandOverCase{"Statistics", 3, ProgramName::Zynstat1},
                                           HandOverCase{"Occurrence", 6, ProgramName::Zynnew5, 28,
                                                        " NUMBER OCCURRENCE CHART "},
                                           HandOverCase{"RepeatingSets", 7, ProgramName::Zynstat3,
                                                        29, " REPEATING NUMBER SETS "},
                                           HandOverCase{"Listing", 8, ProgramName::Zynstat2}),
                         [](const auto& test_info) { return std::string(test_info.param.name); });

TEST(AnalysisMenu, ReturnToMainMenuWritesTheStartFlagFirst) {
  Scenario s;
  set_up_analysis(s, kOneBonus, weekly_drawings(120));
  s.with_file("start.zyn", "0\r\n");
  with_stand_ins(s);
  s.keys(choose_item(9));
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::SuiteEnded);
  EXPECT_EQ(s.trail().back(), ProgramName::Zynmenu);
  EXPECT_EQ(s.file("start.zyn"), "1\r\n");
}

// Sort flag 2: the sort failed (it showed why); no analysis runs on the
// unsorted database, the main menu comes back and the next visit sorts again.
TEST(AnalysisMenu, AfterASortThatFailedGoesBackToTheMainMenu) {
  Scenario s;
  set_up_analysis(s, kOneBonus, weekly_drawings(120), kSortFailed);
  s.with_file("start.zyn", "0\r\n");
  with_stand_ins(s);
  ASSERT_EQ(s.run(ProgramName::Zynnew2), RunEnd::SuiteEnded);
  EXPECT_EQ(s.trail(), (std::vector<ProgramName>{ProgramName::Zynnew2, ProgramName::Zynmenu}));
  EXPECT_EQ(read_flag(s.suite(), kSortFlagFile), kSortPending);
  EXPECT_EQ(read_flag(s.suite(), kStartFlagFile), 1);
}

}  // namespace
}  // namespace quorvix
