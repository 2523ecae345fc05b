// A line of the database listing, on the screen and on the printer alike: the
// drawing's position in the file, its date, its six numbers and, where the
// game has them and the drawing holds one, its bonus numbers. The screen
// shows each piece in its own colour.
#pragma once

#include <string>
#include <string_view>

#include "common/files/drawings.h"

namespace quorvix {

enum class ListingMedium { Screen, Printer };

struct RecordLine {
  std::string count;    // seven blanks and the position as "###"
  std::string date;     // twelve blanks and MM/DD/YY
  std::string numbers;  // the gap (nine blanks on the screen, ten on paper) and the six numbers
  std::string bonus;    // the gap and the bonus numbers as "###"; empty when none is shown
  std::string joined() const { return count + date + numbers + bonus; }
};

// The line of the drawing at `position` (from 1) for a game of `bonus_code`.
// Code "1" shows bonus 1 when it is not 0; code "2" shows both when either is
// not 0; code "0" shows none, whatever the fields hold.
RecordLine record_line(int position, const Drawing& drawing, std::string_view bonus_code,
                       ListingMedium medium);

struct ColumnHeader {
  std::string_view text;
  std::string_view bonus;  // after it, in a colour of its own on the screen; empty for code "0"
};

ColumnHeader column_header(std::string_view bonus_code, ListingMedium medium);

}  // namespace quorvix
