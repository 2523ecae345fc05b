// The figures ZYNSORT shows while it works: the drawings read and the
// drawings still to write, each every 500 drawings and at the end, and the
// passes of the sort, on row 22 over the analysis menu. A backend that keeps every new look of row 22
// shows them in order.
#include <algorithm>
#include <string>
#include <vector>

#include "common/console/console.h"
#include "common/printer/recording_print_device.h"
#include "sort/sort_program.h"
#include "tests/scenario/analysis_fixture.h"
#include "tests/support/row_watcher.h"

namespace quorvix {
namespace {

using namespace testing::analysis;
using testing::Scenario;

// Row 22 as it looked, one entry per change, while ZYNSORT sorted `held`
// drawings with `recorded` in setup.zyn.
std::vector<std::string> row_22_while_sorting(const std::vector<Drawing>& held, int recorded) {
  Scenario s;
  set_up_analysis(s, R"("A","Y","1",)" + std::to_string(recorded) + ",49", held, kSortPending);
  testing::RowWatcher watcher(22);
  Console console(watcher);
  RecordingPrintDevice printer;
  SuiteContext context{console, s.suite(), printer, [] { return LocalTime{}; }};
  EXPECT_EQ(make_program<SortProgram>(context)->run(), ProgramName::Zynnew2);
  return watcher.looks();
}

// A row of texts at their columns.
std::string row(std::initializer_list<std::pair<int, std::string_view>> texts) {
  std::string text;
  for (const auto& [column, piece] : texts) {
    text.resize(static_cast<std::size_t>(column - 1), ' ');
    text += piece;
  }
  return text;
}

TEST(SortProgress, ShowsEachFigureEvery500DrawingsAndAtTheEnd) {
  constexpr std::string_view kLabel = "Lottery Data Base Number:";
  EXPECT_EQ(row_22_while_sorting(weekly_drawings(1234), 1234),
            (std::vector<std::string>{
                "",
                row({{25, kLabel}}),
                row({{25, kLabel}, {52, "500"}}),
                row({{25, kLabel}, {52, "1000"}}),
                row({{25, kLabel}, {52, "1234"}}),
                row({{22, "WAIT!"}, {54, "WAIT!"}}),
                row({{22, "WAIT!"}, {34, "Sorting:"}, {54, "WAIT!"}}),
                row({{22, "WAIT!"}, {34, "Sorting:"}, {45, "1"}, {54, "WAIT!"}}),  // the one pass
                row({{22, "WAIT!"}, {34, "Writing:"}, {54, "WAIT!"}}),
                // Still to write, in "####" from column 43.
                row({{22, "WAIT!"}, {34, "Writing:"}, {44, "734"}, {54, "WAIT!"}}),
                row({{22, "WAIT!"}, {34, "Writing:"}, {44, "234"}, {54, "WAIT!"}}),
                row({{22, "WAIT!"}, {34, "Writing:"}, {46, "0"}, {54, "WAIT!"}}),
                "",
                row({{38, "OK!"}}),
            }));
}

// The pass figure is the bubble sort's: a drawing added after the seven
// drawn later than it moves one place a pass, and one pass more finds the
// table in order.
TEST(SortProgress, ShowsThePassesOfTheBubbleSort) {
  std::vector<Drawing> drawings = weekly_drawings(40);
  std::rotate(drawings.begin() + 32, drawings.begin() + 33, drawings.end());
  const std::vector<std::string> looks = row_22_while_sorting(drawings, 40);
  EXPECT_NE(std::find(looks.begin(), looks.end(),
                      row({{22, "WAIT!"}, {34, "Sorting:"}, {45, "8"}, {54, "WAIT!"}})),
            looks.end());
}

// Of 10,000 drawings or more the count-down takes as many places as the
// drawings have digits (columns 43 to 47 for 10,500): every figure in full,
// right-aligned over the one before it, none with a digit of it left behind.
TEST(SortProgress, TheCountDownOfALongHistoryShowsEveryFigureInFull) {
  std::vector<Drawing> drawings = weekly_drawings(10500);
  for (Drawing& d : drawings) d.date = "010190";  // one date: the sort has one pass to make
  const std::vector<std::string> looks = row_22_while_sorting(drawings, 10500);
  std::vector<std::string> count_down;
  for (const std::string& look : looks) {
    if (look.find("Writing:") == std::string::npos) continue;
    const std::string figure = look.substr(42, 5);
    if (figure != "     ") count_down.push_back(figure);
  }
  ASSERT_GE(count_down.size(), 3u);
  EXPECT_EQ(count_down.front(), "10000");
  EXPECT_EQ(count_down[1], " 9500");
  EXPECT_EQ(count_down.back(), "    0");
  for (const std::string& look : looks) EXPECT_EQ(look.find('%'), std::string::npos) << look;
}

// "WAIT!" is shown when the file held the drawings setup.zyn records; a file
// that ends before them is sorted all the same, without it.
TEST(SortProgress, ShowsNoWaitWhenTheFileHeldFewerDrawingsThanRecorded) {
  const std::vector<std::string> looks = row_22_while_sorting(weekly_drawings(30), 40);
  for (const std::string& look : looks) EXPECT_EQ(look.find("WAIT!"), std::string::npos) << look;
  EXPECT_EQ(looks[2], row({{25, "Lottery Data Base Number:"}, {52, "30"}}));
}

}  // namespace
}  // namespace quorvix
