#include "common/game/drawing_order.h"

#include <algorithm>
#include <utility>

#include "common/game/calendar.h"

namespace quorvix {

bool drawn_before(const Drawing& a, const Drawing& b) {
  return date_order_key(a.date) < date_order_key(b.date);
}

void sort_by_date(std::vector<Drawing>& drawings) {
  // The key of each drawing is computed once, not at every comparison.
  std::vector<std::pair<int, std::size_t>> keys;
  keys.reserve(drawings.size());
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    keys.emplace_back(date_order_key(drawings[i].date), i);
  }
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Drawing> sorted;
  sorted.reserve(drawings.size());
  for (const auto& key : keys) sorted.push_back(std::move(drawings[key.second]));
  drawings = std::move(sorted);
}

std::optional<Drawing> latest_drawing(const DrawingDatabase& database) {
  DrawingReader reader = database.open();
  reader.read_header();
  std::optional<Drawing> latest;
  while (!reader.at_end()) {
    Drawing drawing = reader.read_drawing();
    if (!latest || !drawn_before(drawing, *latest)) latest = std::move(drawing);
  }
  return latest;
}

}  // namespace quorvix
