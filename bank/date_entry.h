// Entry of a drawing date key by key in the field "{  /  /  }" whose "{"
// stands in column 28: month, day and year, each a digit then a digit or
// Enter, checked as they come.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/console/console.h"
#include "common/ui/colours.h"

namespace quorvix {

inline constexpr const char* kDateLabel = "Drawing Date (MM/DD/YY):   ";

// Where the field is and how it looks for one use; the colours are
// foregrounds on the background (the usual ones unless a use says otherwise:
// blinking bright white cursor, bright white echo, light red message).
struct DateFieldStyle {
  int row = 7;
  int error_row = 8;
  int background = colour::kBlue;
  int cursor = colour::blinking(colour::kBrightWhite);
  int echo = colour::kBrightWhite;
  int error = colour::kLightRed;
  bool escape_leaves = true;     // otherwise ESC is a wrong key
  bool x_abandons_last = false;  // "X" or "x" as the last digit of the year abandons
  // The date finds drawings already stored rather than dating a new one: any
  // date a database may hold (a stored date, common/game/calendar.h) is
  // taken, so that a drawing an older version of the suite dated 31 February
  // can still be changed or deleted.
  bool finds_stored = false;
};

// Draws the empty field "{  /  /  }" from column 28 of `row` in the field
// colours, with its label at column 3 in the label colours (the field's end
// first, then the label, then the "{" the label's trailing blanks reach).
void draw_date_prompt(Console& console, int row, Colours field, const char* label,
                      Colours label_colours);

// Draws the prompt (`draw_prompt`) and takes the three parts. A wrong key or
// a date that is not in the calendar (month 1-12; a day the month has, 29
// February only in a leap year, the year read through the century window;
// any year 0-99), or with `finds_stored` not a stored date (month 1-12, day
// 1-31), is answered with a beep and "INVALID ENTRY - TRY AGAIN" for a
// pause; then the prompt is drawn again and the whole date asked again.
// Returns the date text MMDDYY, or none when the user leaves (ESC where it
// leaves, "X" where it abandons).
std::optional<std::string> ask_drawing_date(Console& console, const DateFieldStyle& style,
                                            const std::function<void()>& draw_prompt);

}  // namespace quorvix
