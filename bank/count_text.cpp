/*
 * Pads a number's text on the left up to a width; comparing as int lets zero or negative places
 * add nothing.
 */
#include "bank/count_text.h"

namespace quorvix {

std::string count_text(int count, int places) {
  std::string digits = std::to_string(count);
  if (static_cast<int>(digits.size()) < places) {
    digits.insert(0, static_cast<std::size_t>(places) - digits.size(), ' ');
  }
  return digits;
}

}  // namespace quorvix
