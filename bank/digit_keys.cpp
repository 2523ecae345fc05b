/*
 * Turns one or two typed keys into a value and its two-column text; the first key must already
 * have passed is_digit_key, as it is not checked again.
 */
#include "bank/digit_keys.h"

namespace quorvix {

bool is_digit_key(const Key& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

int two_key_value(const Key& first, const Key& second) {
  const int tens = first[0] - '0';
  return is_digit_key(second) ? tens * 10 + (second[0] - '0') : tens;
}

std::string redisplayed(int value, const Key& first, const Key& second) {
  // "0" then "7", and "7" then Enter, both arrive as 7 and show "07". From 10 up both keys were
  // digits and can be joined as typed.
  if (value < 10) return "0" + std::to_string(value);
  return first + second;
}

}  // namespace quorvix
