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

// The position stands as "###" (columns 8 to 10) under the label "COUNT"
// (columns 7 to 11). A listing of 1,000 drawings or more shows every position
// in full, right-aligned at the label's end: in columns 8 to 11 up to 9,999
// drawings, 7 to 11 from 10,000 on; the blanks before the date give up the
// column the count takes, so the date and everything after it stay where
// they are, and so does the column header.
struct RecordLine {
  std::string count;    // seven blanks and the position as "###" (see above)
  std::string date;     // twelve blanks and MM/DD/YY
  std::string numbers;  // the gap (nine blanks on the screen, ten on paper) and the six numbers
  std::string bonus;    // the gap and the bonus numbers as "###"; empty when none is shown
  std::string joined() const { return count + date + numbers + bonus; }
};

// The line of the drawing at `position` (from 1) of a listing of `listed`
// drawings, for a game of `bonus_code`.
// Code "1" shows bonus 1 when it is not 0; code "2" shows both when either is
// not 0; code "0" shows none, whatever the fields hold.
RecordLine record_line(int position, int listed, const Drawing& drawing,
                       std::string_view bonus_code, ListingMedium medium);

struct ColumnHeader {
  std::string_view text;
  std::string_view bonus;  // after it, in a colour of its own on the screen; empty for code "0"
};

ColumnHeader column_header(std::string_view bonus_code, ListingMedium medium);

}  // namespace quorvix
