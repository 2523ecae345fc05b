#include "wheel/ranking.h"

#include <algorithm>

namespace quorvix {

Ranking::Ranking(const HitCounts& counts, int highest) {
  keys_.reserve(static_cast<std::size_t>(std::max(highest, 0)));
  for (int n = 1; n <= highest; ++n) keys_.push_back(counts.of(n) * 100 + n);
  // The keys are all different (their last two digits are the number), so
  // any sort gives the one ascending order an exchange sort gives.
  std::ranges::sort(keys_);
}

std::string Ranking::text(int place) const { return ranked_text(key(place)); }

int Ranking::hits(int number) const {
  const auto key = std::ranges::find_if(keys_, [&](int k) { return k % 100 == number; });
  return key == keys_.end() ? 0 : *key / 100;
}

// Built from the exact decimal digits of the key: the number text of a key of
// more than seven digits (a number drawn 100,000 times or more) would take the
// exponent form and lose its last two digits.
std::string ranked_text(int key) {
  const std::string text = " " + std::to_string(key);
  return text.substr(text.size() - 2);
}

Ranking rank_database(const DrawingDatabase& database, int highest) {
  const DrawingFile file = database.read_all();
  return Ranking(count_hits(file.drawings), highest);
}

}  // namespace quorvix
