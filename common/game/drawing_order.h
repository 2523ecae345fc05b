// The time order of drawings: by date through the century window (a history
// crossing the year 2000 stays in order), drawings of one date keeping the
// order they had (a stable sort).
#pragma once

#include <vector>

#include "common/files/drawings.h"

namespace quorvix {

// Whether `a` was drawn before `b`.
bool drawn_before(const Drawing& a, const Drawing& b);

// Puts the drawings in time order, O(n log n), equal dates keeping their order.
void sort_by_date(std::vector<Drawing>& drawings);

}  // namespace quorvix
