// Timed messages: an error or a confirmation shown for a pause and blanked again.
#pragma once

#include <optional>
#include <string>

#include "common/console/console.h"
#include "common/ui/colours.h"

namespace quorvix {

inline constexpr long kErrorPause = 3500;

struct TimedMessage {
  int row = 1;
  int column = 1;
  std::string text;
  Colours colours = kLightRedOnBlack;
  long pause = kErrorPause;
  int blank_width = -1;  // blanks written over the text afterwards; -1: the text's length
  // Where the blanks start and their colours, when not the text's own (a
  // message blanked in the screen's colours, from a column before it).
  std::optional<int> blank_column{};
  std::optional<Colours> blank_colours{};
};

// Sets the message colours, beeps, writes the text, pauses, and writes the
// blanks over it: in the same colours from the text's column unless the
// message gives others.
void show_timed_message(Console& console, const TimedMessage& message);

// Whether a confirmation beeps before its text is written or after it; the
// screens differ.
enum class BeepOrder { BeepFirst, TextFirst };

// The confirmation "OK!" at (row, column) in its colours (bright white on black
// unless given) with a beep in the given order, then a pause of `pause` steps.
// It stays on the screen; the caller blanks it.
void show_ok(Console& console, int row, int column, long pause,
             BeepOrder order = BeepOrder::BeepFirst, Colours colours = kBrightWhiteOnBlack);

}  // namespace quorvix
