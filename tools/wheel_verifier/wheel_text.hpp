#pragma once
// Reads the text of a wheel file strictly: every line ends with CR LF and
// holds six numbers 1..S in plain decimal (digits only, no leading zero)
// separated by single commas, all six different.

#include <string>
#include <string_view>
#include <vector>

namespace quorvix::wheel_check {

using Game = std::vector<int>;

struct WheelText {
  std::vector<Game> games;          // the lines that were well formed
  std::vector<std::string> errors;  // one message per fault, with its line
};

WheelText read_wheel_text(std::string_view text, int positions);

}  // namespace quorvix::wheel_check
