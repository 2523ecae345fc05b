// The five selection methods and the numbers the three ranked ones take from
// the ranking: which places of the ranked list L(1..N) make a straight six,
// and which fill the S positions of a wheel.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "common/console/screen.h"

namespace quorvix {

// Bet menu items 1 to 5.
enum class Method { Hot = 1, Due, Combo, YourOwn, Random };

// HOT, DUE and ZYN Special COMBO take their numbers from the ranking.
bool is_ranked(Method method);

// The method label of the bet screen ("- HOT NUMBERS -") and its colours.
std::string_view method_label(Method method);
Colours method_label_colours(Method method);

// The places of L that make the straight six of a ranked method, in the
// order shown: HOT L(N) down to L(N - 5); DUE L(1) up to L(6); ZYN Special
// COMBO L(N), L(N - 1), L(N - 2), L(1), L(20), L(17).
std::array<int, 6> straight_six_places(Method method, int highest);

// The places of L that fill positions 1 to S of a wheel, in position order:
// HOT hottest first, DUE coldest first, ZYN Special COMBO the S - 5 coldest
// (coldest first) and then the five hottest (the fifth hottest first).
std::vector<int> wheel_places(Method method, int size, int highest);

}  // namespace quorvix
