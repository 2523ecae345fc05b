/*
 * Shows short messages with a beep and a pause. A timed message is blanked before the call
 * returns, while the confirmation is left on the screen.
 */
#include "common/ui/messages.h"

namespace quorvix {

void show_timed_message(Console& console, const TimedMessage& message) {
  console.color(message.colours);
  console.beep();
  console.put(message.row, message.column, message.text);
  console.pause(message.pause);
  const int width = message.blank_width < 0 ? static_cast<int>(message.text.size())
                                            : message.blank_width;
  // Set after the pause, so the message keeps its own colours while it is read; these then stay
  // current for the caller.
  if (message.blank_colours) console.color(*message.blank_colours);
  console.blanks(message.row, message.blank_column.value_or(message.column), width);
}

void show_ok(Console& console, int row, int column, long pause, BeepOrder order,
             Colours colours) {
  console.color(colours);
  if (order == BeepOrder::BeepFirst) console.beep();
  console.put(row, column, "OK!");
  if (order == BeepOrder::TextFirst) console.beep();
  console.pause(pause);
}

}  // namespace quorvix
