// The error trap every program runs inside: an unexpected error of a step (a
// FileError or FormatError of the file layer above all, whose text names the
// file, the line and the reason) is turned into the program's own message
// screen, with the error's text on it, and the program goes back to the step
// it names. A program gives its screen and where the text goes:
//
//   ErrorTrap trap(console, {.paint = paint_my_error_screen,
//                            .message = {.row = 16, .column = 2, .width = 78,
//                                        .colours = kLightCyanOnBlack}});
//   step = trap.run<Step>([&] { return perform(step); },
//                         [](const Key& key) { return is_esc(key) ? Step::Quit : Step::Menu; });
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/console.h"

namespace quorvix {

// Where the error's text is written: up to `lines` rows of at most `width`
// characters from (row, column), in `colours`.
struct MessageArea {
  int row = 1;
  int column = 1;
  int width = 78;
  int lines = 1;
  Colours colours{};
  // Each line centred in the width instead of starting at the column.
  bool centred = false;
  // Cells blanked in the colours on either side of a line of the text (a band
  // of width + 2 x margin cells behind it); 0 writes the text alone.
  int margin = 0;
};

struct ErrorScreen {
  // Paints the program's own screen: its colours, texts and sound. The text of
  // the error is written over it afterwards.
  std::function<void(Console&)> paint;
  MessageArea message;
};

// The text as a screen may show it: every character that is not printable
// ASCII (control characters, bytes of other character sets) becomes "?".
std::string masked(std::string_view text);

// The text cut into lines of at most `width` characters, at blanks where it
// has them; at most `max_lines` lines. A text that does not fit is
// shortened where "..." shows: first the folders at the front of the path it
// starts with ("/home/user/quorvix/a/numbers.zyn: ..." becomes
// ".../a/numbers.zyn: ..."), then its middle, so that the file's name, the
// line and the reason stay.
std::vector<std::string> wrapped_lines(std::string_view text, std::size_t width,
                                       std::size_t max_lines);

// Paints the screen, writes the error's text masked and cut to fit the
// message area (the colours the paint left current stay current) and waits
// for any key, which is returned.
Key show_error_screen(Console& console, const ErrorScreen& screen, std::string_view error_text);

class ErrorTrap {
 public:
  // Armed at once unless `armed` is false: before it is armed, an error is
  // let out as it is (and ends the suite with its message).
  ErrorTrap(Console& console, ErrorScreen screen, bool armed = true)
      : console_(console),
        screen_([screen = std::move(screen)] { return screen; }),
        armed_(armed) {}
  // A trap whose screen is the one `screen_now` gives when the error comes: a
  // program that arms another trap of its own in the middle of a step (a
  // print job's printer trap, PrintTrap::arm) shows the screen of the trap
  // armed last.
  ErrorTrap(Console& console, std::function<ErrorScreen()> screen_now, bool armed = true)
      : console_(console), screen_(std::move(screen_now)), armed_(armed) {}

  void arm() { armed_ = true; }
  bool armed() const { return armed_; }

  // Runs `step` and returns what it returns. When it throws and the trap is
  // armed (also when the step itself armed it), the error screen shows the
  // error's text and the result is `back_to(key)`, the key being the one that
  // ended the error screen.
  template <typename Next, typename Step, typename BackTo>
  Next run(Step&& step, BackTo&& back_to) {
    try {
      return step();
    } catch (const std::exception& error) {
      if (!armed_) throw;
      return back_to(show_error_screen(console_, screen_(), error.what()));
    }
  }

 private:
  Console& console_;
  std::function<ErrorScreen()> screen_;
  bool armed_;
};

}  // namespace quorvix
