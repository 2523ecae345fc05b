// The random numbers of the bets. Every draw is a whole number 0 to 99, the
// whole part of u x 100 for a uniform u of the run's generator; a draw outside
// the range wanted is thrown away and drawn again, so each number of the range
// is equally likely. The generator is never seeded from the clock: before a
// selection draws, the clock's seconds (and minutes) decide how many numbers
// are drawn and thrown away first (the stirring).
#pragma once

#include <vector>

#include "common/suite/clock.h"
#include "common/suite/random.h"

namespace quorvix {

// floor(u x 100): 0 to 99.
int random_draw(RandomSource& random);

// A draw from `low` to `high`, drawn again until it lies there. Throws
// std::invalid_argument for a range that holds no draw (nothing within 0 to 99).
int draw_between(RandomSource& random, int low, int high);

// `count` different numbers from 1 to `highest`, in the order drawn: each
// draw equal to one accepted before is drawn again. Throws
// std::invalid_argument when there are fewer than `count` numbers.
std::vector<int> draw_distinct(RandomSource& random, int count, int highest);

// The stirring before the straight six and ROLL YOUR OWN draw: 7 passes; each
// reads the clock's seconds s afresh, draws u once and then throws away as
// many draws as the whole part of u x s + s.
void stir_in_passes(const Clock& clock, RandomSource& random);

// The stirring before a wheel's RANDOM selection draws: the clock's seconds s,
// read once, then s rounds of reading the clock (minutes and seconds) and
// throwing away three draws.
void stir_by_seconds(const Clock& clock, RandomSource& random);

}  // namespace quorvix
