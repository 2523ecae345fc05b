// Entry of the winning numbers of one drawing, position by position: six
// main numbers and up to two bonus numbers, each a digit then a digit or
// Enter, with the range, duplicate and limit checks. There is no way out of
// it: ESC is a wrong key like any other.
#pragma once

#include <array>

#include "common/console/console.h"
#include "common/files/config.h"
#include "common/files/drawings.h"

namespace quorvix {

enum class EntryMode { Add, Update };

// Positions 1-6 are the main numbers, 7 and 8 the bonus numbers (0 when the
// game does not ask them or none was recorded).
using EntryNumbers = std::array<int, 8>;

// Asks positions 1 to 8 on the rows and in the colours of the mode (field row
// of position k: 8 + k when adding, 11 + k when updating).
EntryNumbers enter_winning_numbers(Console& console, const GameSetup& setup, EntryMode mode);

// The drawing with the entered numbers as its main and bonus numbers.
Drawing with_numbers(Drawing drawing, const EntryNumbers& numbers);

// The field row of position k in a mode.
int number_field_row(EntryMode mode, int position);

}  // namespace quorvix
