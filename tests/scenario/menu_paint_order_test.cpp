// The order in which ZYNMENU paints cells where the order is part of what the
// user sees: the splash boxes drawn edge by edge from their shared corner,
// "Loading Menu....." written before the load on a return to the menu, and
// whether each message stands on the screen before or after its beep.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "common/console/glyphs.h"
#include "common/console/scripted_backend.h"
#include "menu/menu_program.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::Scenario;

// One cell as it was painted, or a pause (row 0, `steps` set).
struct Paint {
  int row = 0;
  int column = 0;
  unsigned char glyph = ' ';
  long steps = 0;
};

// A backend that keeps every screen the program showed and every pause, in
// order; keys come from a script as in the scenario tests.
class ScreenRecorder final : public Backend {
 public:
  explicit ScreenRecorder(std::string_view script) : keys_(script) {}

  void screen_changed(const Screen& screen) override { frames_.push_back({screen, 0}); }
  Key poll_key(const Screen& screen) override { return keys_.poll_key(screen); }
  Key wait_key(const Screen& screen) override { return keys_.wait_key(screen); }
  void beep() override { at_beep_.push_back(frames_.empty() ? Screen{} : frames_.back().first); }
  void buzz() override {}
  void pause(const Screen& screen, long steps) override { frames_.push_back({screen, steps}); }

  // Each cell change from one screen to the next, and each pause.
  std::vector<Paint> paints() const {
    std::vector<Paint> paints;
    Screen last;
    for (const auto& [screen, steps] : frames_) {
      if (steps != 0) paints.push_back(Paint{0, 0, 0, steps});
      for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
          if (screen.at(row, column).glyph == last.at(row, column).glyph) continue;
          paints.push_back(Paint{row, column, screen.at(row, column).glyph, 0});
        }
      }
      last = screen;
    }
    return paints;
  }
  // The number of the first screen on which `row` holds `text` at `column`;
  // -1 when none did.
  int first_showing(int row, int column, std::string_view text) const {
    for (std::size_t i = 0; i < frames_.size(); ++i) {
      if (frames_[i].first.row_text(row).substr(static_cast<std::size_t>(column - 1),
                                                text.size()) == text) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }
  // The screen as it stood when beep number `index` (from 0) sounded.
  const Screen* screen_at_beep(std::size_t index) const {
    return index < at_beep_.size() ? &at_beep_[index] : nullptr;
  }
  // The number of the first pause; -1 when there was none.
  int first_pause() const {
    for (std::size_t i = 0; i < frames_.size(); ++i) {
      if (frames_[i].second != 0) return static_cast<int>(i);
    }
    return -1;
  }

 private:
  ScriptedBackend keys_;
  std::vector<std::pair<Screen, long>> frames_;
  std::vector<Screen> at_beep_;
};

// Runs ZYNMENU on the recorder until its script is used up.
void run_until_script_ends(Scenario& s, ScreenRecorder& recorder) {
  Console console(recorder);
  RecordingPrintDevice printer;
  SuiteContext context{console, s.suite(), printer, [] { return LocalTime{}; }};
  EXPECT_THROW(make_program<MenuProgram>(context)->run(), ConsoleStop);
}

bool is_box_glyph(unsigned char glyph) {
  for (char box :
       {glyph::kBoxTopLeft, glyph::kBoxTopRight, glyph::kBoxBottomLeft, glyph::kBoxBottomRight,
        glyph::kBoxHorizontal, glyph::kBoxVertical, glyph::kBoxCross}) {
    if (glyph == static_cast<unsigned char>(box)) return true;
  }
  return false;
}

using Cells = std::vector<std::tuple<int, int, unsigned char>>;

// The cells of a straight run from (row, column) to (last_row, last_column).
void add_run(Cells& cells, int row, int column, int last_row, int last_column, char glyph) {
  const int row_step = (last_row > row) - (last_row < row);
  const int column_step = (last_column > column) - (last_column < column);
  for (;; row += row_step, column += column_step) {
    cells.emplace_back(row, column, glyph);
    if (row == last_row && column == last_column) return;
  }
}

// Both boxes as the user sees them drawn: box 1 from the crossing at (12, 40)
// along the bottom, up the right, back along the top and down the left; box 2
// from the crossing back along its top, down the left, along the bottom and up
// the right.
Cells expected_box_cells() {
  using namespace glyph;
  Cells cells;
  cells.emplace_back(12, 40, kBoxCross);
  add_run(cells, 12, 41, 12, 72, kBoxHorizontal);
  cells.emplace_back(12, 73, kBoxBottomRight);
  add_run(cells, 11, 73, 6, 73, kBoxVertical);
  cells.emplace_back(5, 73, kBoxTopRight);
  add_run(cells, 5, 72, 5, 41, kBoxHorizontal);
  cells.emplace_back(5, 40, kBoxTopLeft);
  add_run(cells, 6, 40, 11, 40, kBoxVertical);
  cells.emplace_back(0, 4000, 0);  // "PRESENTS:" blinks between the boxes
  add_run(cells, 12, 39, 12, 9, kBoxHorizontal);
  cells.emplace_back(12, 8, kBoxTopLeft);
  add_run(cells, 13, 8, 19, 8, kBoxVertical);
  cells.emplace_back(20, 8, kBoxBottomLeft);
  add_run(cells, 20, 9, 20, 39, kBoxHorizontal);
  cells.emplace_back(20, 40, kBoxBottomRight);
  add_run(cells, 19, 40, 13, 40, kBoxVertical);
  return cells;
}

TEST(MenuPaintOrder, TheSplashBoxesAreDrawnEdgeByEdgeFromTheSharedCorner) {
  Scenario s;
  ScreenRecorder recorder("x");
  run_until_script_ends(s, recorder);
  Cells drawn;
  for (const Paint& paint : recorder.paints()) {
    if (paint.row == 0 && paint.steps == 4000) drawn.emplace_back(0, 4000, 0);
    if (paint.row != 0 && is_box_glyph(paint.glyph)) {
      drawn.emplace_back(paint.row, paint.column, paint.glyph);
    }
  }
  EXPECT_EQ(drawn, expected_box_cells());
}

TEST(MenuPaintOrder, AReturnToTheMenuShowsLoadingBeforeTheMenuWithoutSplash) {
  Scenario s;
  s.with_file("start.zyn", "1\r\n").with_file("setupa.zyn", "\"A\",\"N\",\"0\",0,49\r\n");
  ScreenRecorder recorder("");
  run_until_script_ends(s, recorder);
  const int loading = recorder.first_showing(22, 2, "Loading Menu.....");
  ASSERT_GE(loading, 0);
  EXPECT_LT(loading, recorder.first_showing(3, 31, " M A I N  M E N U "));
  EXPECT_EQ(recorder.first_pause(), -1) << "no splash";
  EXPECT_EQ(recorder.first_showing(13, 11, "Enter DRIVE"), -1) << "no drive question";
}

// A message and the beep that goes with it: `shown` when the text is written
// before the beep, else the beep comes first.
struct BeepCase {
  const char* keys;  // from the choice of SYSTEM SETUP on
  std::size_t beep;  // which beep of the run, from 0
  int row, column;
  const char* text;
  bool shown;
};

class MenuBeepOrder : public ::testing::TestWithParam<BeepCase> {};

TEST_P(MenuBeepOrder, TheMessageAndItsBeepComeInTheirOrder) {
  const BeepCase& c = GetParam();
  Scenario s;
  s.with_file("start.zyn", "1\r\n").with_file("drive.zyn", "\"A\"\r\n");
  s.with_file("setupa.zyn", "\"A\",\"N\",\"0\",0,49\r\n");
  ScreenRecorder recorder(std::string("<Down><Down><Down><Enter>") + c.keys);
  run_until_script_ends(s, recorder);
  const Screen* screen = recorder.screen_at_beep(c.beep);
  ASSERT_NE(screen, nullptr) << "beep " << c.beep;
  const std::string cells = screen->row_text(c.row).substr(static_cast<std::size_t>(c.column - 1),
                                                          std::string_view(c.text).size());
  EXPECT_EQ(cells, c.shown ? std::string(c.text) : std::string(cells.size(), ' '))
      << "keys " << c.keys << ", beep " << c.beep;
}

INSTANTIATE_TEST_SUITE_P(
    SystemSetup, MenuBeepOrder,
    ::testing::Values(BeepCase{"x", 0, 21, 28, "INVALID CHOICE - TRY AGAIN", false},
                      BeepCase{"b49", 0, 15, 39, "OK!", false},
                      BeepCase{"b28", 0, 12, 17, "Number To Choose From Must Be Between 29 and 70",
                               true},
                      BeepCase{"b28", 0, 14, 35, "Try Again........", false},
                      BeepCase{"bx", 0, 15, 28, "INVALID ENTRY - TRY AGAIN", false},
                      BeepCase{"cy", 0, 14, 38, "OK!", true},
                      BeepCase{"cn", 0, 14, 38, "OK!", true},
                      BeepCase{"cy1", 1, 14, 38, "OK!", true},
                      BeepCase{"cq", 0, 16, 28, "INVALID ENTRY - TRY AGAIN", false},
                      BeepCase{"a", 0, 8, 32, "*** WARNING! ***", false},
                      BeepCase{"ayx", 1, 15, 28, "INVALID ENTRY - TRY AGAIN", false},
                      BeepCase{"ayb", 1, 17, 39, "OK!", false}));

}  // namespace
}  // namespace quorvix
