// terminal_probe: a test-only program that shows what the terminal backend can
// do on a real terminal, for tests/terminal/tmux_test.sh to capture: a
// double-line box, the CP437 blocks and markers, the 16 foregrounds, blinking
// text and a three-item highlight-bar menu. Up and Down move the bar; the
// status row shows the notation of the last key; ESC writes "ESC", waits for
// one more key and ends the probe. Exit codes as zynmenu's: 0, 1 on an error,
// 130 after a stop signal.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "common/console/console.h"
#include "common/console/glyphs.h"
#include "common/console/terminal_backend.h"
#include "common/ui/colours.h"

namespace quorvix {
namespace {

constexpr Colours kScreen = kBrightWhiteOnBlue;
constexpr Colours kMenuNormal = kYellowOnBlack;
constexpr Colours kMenuSelected = kBlackOnWhite;
constexpr int kStatusRow = 22;
constexpr int kEscRow = 20;

// A box from (top, left) to (bottom, right) with a title bar: the inner line
// at row top + 2, and the crossing glyph in the middle of the bottom edge.
void draw_box(Console& console, int top, int left, int bottom, int right) {
  auto glyph = [&](int row, int column, char g) { console.put(row, column, std::string(1, g)); };
  for (int column = left + 1; column < right; ++column) {
    glyph(top, column, glyph::kBoxHorizontal);
    glyph(top + 2, column, glyph::kBoxHorizontal);
    glyph(bottom, column, glyph::kBoxHorizontal);
  }
  for (int row = top + 1; row < bottom; ++row) {
    glyph(row, left, glyph::kBoxVertical);
    glyph(row, right, glyph::kBoxVertical);
  }
  glyph(top, left, glyph::kBoxTopLeft);
  glyph(top, right, glyph::kBoxTopRight);
  glyph(bottom, left, glyph::kBoxBottomLeft);
  glyph(bottom, right, glyph::kBoxBottomRight);
  glyph(top + 2, left, glyph::kBoxLeftTee);
  glyph(top + 2, right, glyph::kBoxRightTee);
  glyph(bottom, (left + right) / 2, glyph::kBoxCross);
}

void draw_glyph_samples(Console& console) {
  const std::string samples{glyph::kShadeLight,     glyph::kShadeDark, glyph::kFullBlock,
                            ' ',                    glyph::kSquare,    ' ',
                            glyph::kInverseBullet, ' ',               glyph::kUpDownArrow};
  console.put(6, 5, samples);
}

// "C00" to "C15", each in its own foreground, on black.
void draw_foregrounds(Console& console) {
  for (int fg = 0; fg < 16; ++fg) {
    console.color(fg, 0);
    std::string label = "C" + std::string(fg < 10 ? "0" : "") + std::to_string(fg);
    console.put(10, 3 + fg * 4, label);
  }
}

// The highlight-bar menu, as small as the probe needs: items one row apart.
class ProbeMenu {
 public:
  static constexpr int kItems = 3;

  ProbeMenu(Console& console, int first_row, int column)
      : console_(console), first_row_(first_row), column_(column) {}

  void draw() {
    console_.locate(first_row_, column_, false);
    for (int item = 0; item < kItems; ++item) {
      console_.color(kMenuNormal);
      std::string line = std::string(1, glyph::kSquare) + " " + std::string(text(item));
      console_.put(row_of(item), column_, line);
    }
    paint(current_, kMenuSelected);
  }

  // Moves the bar by one item (wrapping round); returns false for other keys.
  bool handle(const Key& key) {
    if (key != kUpKey && key != kDownKey) return false;
    paint(current_, kMenuNormal);
    current_ = (current_ + (key == kDownKey ? 1 : kItems - 1)) % kItems;
    paint(current_, kMenuSelected);
    return true;
  }

 private:
  static std::string_view text(int item) {
    constexpr std::string_view kTexts[kItems] = {" Alpha ", " Beta  ", " Gamma "};
    return kTexts[item];
  }
  int row_of(int item) const { return first_row_ + item; }
  void paint(int item, Colours colours) {
    console_.color(colours);
    console_.put(row_of(item), column_ + 2, text(item));
  }

  Console& console_;
  int first_row_;
  int column_;
  int current_ = 0;
};

void show_last_key(Console& console, const Key& key) {
  console.color(kScreen);
  std::string line = "Last key: " + key_name(key);
  line.resize(30, ' ');
  console.put(kStatusRow, 3, line);
}

void run_probe(Console& console) {
  console.color(kScreen.fg, kScreen.bg, kScreen.bg);
  console.cls();
  draw_box(console, 2, 3, 8, 42);
  console.put(3, 5, "TERMINAL PROBE");
  draw_glyph_samples(console);
  draw_foregrounds(console);
  console.color(colour::blinking(colour::kYellow), colour::kBlue);
  console.put(12, 3, "BLINKING");
  ProbeMenu menu(console, 14, 30);
  menu.draw();
  show_last_key(console, Key{});
  while (true) {
    Key key = console.wait_key();
    menu.handle(key);
    show_last_key(console, key);
    if (is_esc(key)) break;
  }
  console.color(kScreen);
  console.put(kEscRow, 3, "ESC");
  console.wait_key();
}

}  // namespace
}  // namespace quorvix

int main() {
  using namespace quorvix;
  try {
    TerminalBackend backend(TerminalOptions{pause_step_from(std::getenv("QUORVIX_PAUSE_STEP_US"))});
    Console console(backend);
    run_probe(console);
  } catch (const ConsoleStop&) {
    return 130;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "terminal_probe: %s\n", error.what());
    return 1;
  }
  return 0;
}
