// The time order of drawings: by date through the century window (a history
// crossing the year 2000 stays in order), drawings of one date keeping the
// order they had (a stable sort).
#pragma once

#include <optional>
#include <vector>

#include "common/files/drawings.h"

namespace quorvix {

// Whether `a` was drawn before `b`.
bool drawn_before(const Drawing& a, const Drawing& b);

// Puts the drawings in time order, O(n log n), equal dates keeping their order.
void sort_by_date(std::vector<Drawing>& drawings);

// The latest drawing of the database, read in one pass: the one of the
// latest date, of several of that date the last in the file (so in a
// database in time order, the last drawing). nullopt when it holds none.
// Throws what the database's reader throws.
std::optional<Drawing> latest_drawing(const DrawingDatabase& database);

}  // namespace quorvix
