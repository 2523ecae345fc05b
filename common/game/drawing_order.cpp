#include "common/game/drawing_order.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "common/game/calendar.h"

namespace quorvix {

bool drawn_before(const Drawing& a, const Drawing& b) {
  return date_order_key(a.date) < date_order_key(b.date);
}

void sort_by_date(std::vector<Drawing>& drawings) {
  // The key of each drawing is computed once, not at every comparison; the
  // index after it keeps drawings of one date in their order.
  std::vector<std::pair<int, std::uint32_t>> order;
  order.reserve(drawings.size());
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    order.emplace_back(date_order_key(drawings[i].date), static_cast<std::uint32_t>(i));
  }
  std::sort(order.begin(), order.end());
  // The drawings moved to their places along the cycles of the order, in
  // place: a million drawings need no second copy of themselves. A place
  // done is marked as taking its own drawing.
  for (std::uint32_t start = 0; start < order.size(); ++start) {
    if (order[start].second == start) continue;
    Drawing first = std::move(drawings[start]);
    std::uint32_t place = start;
    for (;;) {
      const std::uint32_t from = order[place].second;
      order[place].second = place;
      if (from == start) {
        drawings[place] = std::move(first);
        break;
      }
      drawings[place] = std::move(drawings[from]);
      place = from;
    }
  }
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
