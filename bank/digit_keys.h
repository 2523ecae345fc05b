// Two-key numbers as the bank's fields take them: a digit, then a digit or
// Enter (which ends the number after one digit).
#pragma once

#include <string>

#include "common/console/keys.h"

namespace quorvix {

bool is_digit_key(const Key& key);

// The value of a first digit key and a second key that is a digit or Enter.
int two_key_value(const Key& first, const Key& second);

// The two columns' redisplay of an accepted value: below 10 a "0" and the
// digit, otherwise the two digits typed.
std::string redisplayed(int value, const Key& first, const Key& second);

}  // namespace quorvix
