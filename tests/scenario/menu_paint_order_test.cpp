// The order in which ZYNMENU paints cells where the order is part of what the
// user sees: the splash painted step by step (its boxes edge by edge from
// their shared corner, the slogan letter by letter, each pause in its place),
// "Loading Menu....." written before the load on a return to the menu, and
// whether each message stands on the screen before or after its beep.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/programs.h"
#include "common/console/scripted_backend.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::Scenario;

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

  // The painting as it happened, a line for each pause ("pause 4000"), for
  // each write that changed the screen ("12,40 ╬ 14,0": where it wrote, the
  // cells it wrote, their colours with a blinking foreground as 16-31) and
  // for each clearing of the screen ("clear 14,0").
  std::string paint_stream() const {
    std::string stream;
    const Screen* last = nullptr;
    const Screen blank;
    for (const auto& [screen, steps] : frames_) {
      if (steps != 0) stream += "pause " + std::to_string(steps) + "\n";
      stream += changes(last == nullptr ? blank : *last, screen);
      last = &screen;
    }
    return stream;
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
  static std::string colours_of(const Cell& cell) {
    return std::to_string(cell.fg + (cell.blink ? 16 : 0)) + "," + std::to_string(cell.bg);
  }
  static bool same(const Cell& a, const Cell& b) {
    return a.glyph == b.glyph && a.fg == b.fg && a.bg == b.bg && a.blink == b.blink;
  }
  // What one write changed: the screen filled with blanks, the cells from
  // the cursor before it to the cursor after it, or (for a write that ran
  // over the end of a row) each run of changed cells.
  static std::string changes(const Screen& before, const Screen& after) {
    std::vector<std::pair<int, int>> changed;
    bool filled = true;
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        if (!same(before.at(row, column), after.at(row, column))) changed.emplace_back(row, column);
        filled = filled && after.at(row, column).glyph == ' ' &&
                 same(after.at(row, column), after.at(1, 1));
      }
    }
    if (changed.empty()) return "";
    if (filled) return "clear " + colours_of(after.at(1, 1)) + "\n";
    const int row = before.cursor_row();
    const int first = before.cursor_column();
    const int end = after.cursor_row() == row ? after.cursor_column() : first;
    const bool within = std::ranges::all_of(changed, [&](const auto& cell) {
      return cell.first == row && cell.second >= first && cell.second < end;
    });
    if (within) return written(after, row, first, end - 1);
    std::string text;
    for (std::size_t i = 0; i < changed.size();) {
      std::size_t last = i;
      while (last + 1 < changed.size() && changed[last + 1].first == changed[i].first &&
             changed[last + 1].second == changed[last].second + 1) {
        ++last;
      }
      text += written(after, changed[i].first, changed[i].second, changed[last].second);
      i = last + 1;
    }
    return text;
  }
  static std::string written(const Screen& screen, int row, int first, int last) {
    return std::to_string(row) + "," + std::to_string(first) + " " +
           testing::readable_cells(screen, row, first, last - first + 1) + " " +
           colours_of(screen.at(row, first)) + "\n";
  }

  ScriptedBackend keys_;
  std::vector<std::pair<Screen, long>> frames_;
  std::vector<Screen> at_beep_;
};

// Runs the suite from ZYNMENU on the recorder until its script is used up.
void run_until_script_ends(Scenario& s, ScreenRecorder& recorder) {
  Console console(recorder);
  RecordingPrintDevice printer;
  SuiteContext context{console, s.suite(), printer, [] { return LocalTime{}; }};
  const ProgramRegistry registry = make_program_registry();
  EXPECT_THROW(Runner(context, registry).run(ProgramName::Zynmenu), ConsoleStop);
}

// A first start: the splash painted write by write up to the drive question
// (a key in the first cycle of the dots ends it).
TEST(MenuPaintOrder, TheSplashIsPaintedInItsOrder) {
  Scenario s;
  ScreenRecorder recorder("x");
  run_until_script_ends(s, recorder);
  EXPECT_TRUE(
      testing::matches_golden_text("screens/splash_paint_order.txt", recorder.paint_stream()));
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
