// A drawing's dates and numbers as the screens and printouts show them:
// numbers as two digits with a leading zero, dates MMDDYY as MM/DD/YY.
#pragma once

#include <string>
#include <string_view>

namespace quorvix {

// The decimal text of a value, with a "0" in front when the value is below
// 10: two_digits(7) == "07", two_digits(49) == "49".
std::string two_digits(int value);

// Characters 1-2, "/", 3-4, "/", 5-6 of a date text: "010589" gives
// "01/05/89" (a shorter text gives what it has, "//" for an empty one).
std::string date_with_slashes(std::string_view mmddyy);

}  // namespace quorvix
