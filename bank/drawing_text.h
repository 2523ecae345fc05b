// Dates and numbers of drawings as the bank shows them: two digits with a
// leading zero, dates as MM/DD/YY.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quorvix {

// The decimal text of a value, with a "0" in front when the value is below 10.
std::string two_digits(int value);

// Characters 1-2, "/", 3-4, "/", 5-6 of a date text ("//" for an empty one).
std::string date_with_slashes(std::string_view date);

// The six main numbers as two digits each, joined by "-".
std::string main_numbers_joined(const std::array<int, 6>& numbers);

}  // namespace quorvix
