/*
 * Turns a drawing's date and numbers into display text and leaves all console output to the
 * caller.
 */
#include "bank/drawing_text.h"

#include "common/text/numtext.h"

namespace quorvix {
namespace {

std::string part(std::string_view date, std::size_t from) {
  // The check keeps substr from throwing when the start lies beyond the end. A short date yields
  // what it has: "123" becomes "12/3/".
  return from < date.size() ? std::string(date.substr(from, 2)) : std::string();
}

}  // namespace

std::string two_digits(int value) {
  std::string digits = number_digits(static_cast<float>(value));
  return value < 10 ? "0" + digits : digits;
}

std::string date_with_slashes(std::string_view date) {
  return part(date, 0) + "/" + part(date, 2) + "/" + part(date, 4);
}

std::string main_numbers_joined(const std::array<int, 6>& numbers) {
  std::string text;
  for (int number : numbers) {
    if (!text.empty()) text += "-";
    text += two_digits(number);
  }
  return text;
}

}  // namespace quorvix
