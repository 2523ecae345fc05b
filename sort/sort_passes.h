// How many passes the suite's original sort makes over a database: a bubble
// sort of the drawings by date that compares the neighbours of the whole
// table in every pass, exchanges a drawing with the one before it only when
// it was drawn earlier, and ends after the first pass without an exchange or
// after pass T - 1. The sort now runs in O(n log n); its pass figure is still
// the one the bubble sort would show last.
#pragma once

#include <span>

#include "common/files/drawings.h"

namespace quorvix {

// 0 for fewer than two drawings. A pass moves each drawing that has a later
// one before it one place forward, so the table is in order after as many
// passes as the most such drawings stand before any one drawing; one more
// pass finds nothing to exchange.
int bubble_sort_passes(std::span<const Drawing> drawings);

}  // namespace quorvix
