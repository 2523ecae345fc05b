/*
 * Builds display texts for numbers and dates by position alone, without checking that a date is
 * real.
 */
#include "common/game/drawing_text.h"

#include "common/text/numtext.h"

namespace quorvix {
namespace {

std::string part(std::string_view date, std::size_t from) {
  // substr throws when the start is past the end; "0105" gives "01/05/".
  return from < date.size() ? std::string(date.substr(from, 2)) : std::string();
}

}  // namespace

std::string two_digits(int value) {
  std::string digits = number_digits(static_cast<float>(value));
  return value < 10 ? "0" + digits : digits;
}

std::string date_with_slashes(std::string_view mmddyy) {
  return part(mmddyy, 0) + "/" + part(mmddyy, 2) + "/" + part(mmddyy, 4);
}

}  // namespace quorvix
