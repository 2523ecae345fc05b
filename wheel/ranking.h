// The ranking of the numbers 1 to N by how often they were drawn: the hit
// count of each number over every recorded drawing (all eight number fields,
// bonus numbers included), the ranking key C(n) x 100 + n, and the ranked
// list L(1..N) of the keys in ascending order. L(1) is the coldest number, L(N)
// the hottest; on equal counts the larger number ranks hotter. HOT, DUE, ZYN
// Special COMBO and ROLL YOUR OWN take their numbers from it.
#pragma once

#include <string>
#include <vector>

#include "common/files/drawings.h"
#include "common/game/hits.h"

namespace quorvix {

class Ranking {
 public:
  // The ranking of the numbers 1 to `highest` (29 to 70) by `counts`.
  Ranking(const HitCounts& counts, int highest);

  int highest() const { return static_cast<int>(keys_.size()); }
  // L(i): the ranking key of place i, 1 (coldest) to N (hottest).
  int key(int place) const { return keys_.at(static_cast<std::size_t>(place - 1)); }
  // The number of place i: the last two digits of its key.
  int number(int place) const { return key(place) % 100; }
  // The ranked text of place i (see ranked_text).
  std::string text(int place) const;

  // C(n), the hit count of a number 1 to N: the key of n without its last
  // two digits.
  int hits(int number) const;

 private:
  std::vector<int> keys_;
};

// The ranked text of a key: its last two characters as a number text without
// the trailing blank. 1205 gives "05"; a number never drawn has its number as
// key, so 5 gives " 5" while 12 gives "12".
std::string ranked_text(int key);

// The ranking over every drawing of the database, each drawing checked
// against the game as the database reads it. Throws what the database's
// reader throws (a missing drive or file, a damaged record).
Ranking rank_database(const DrawingDatabase& database, int highest);

}  // namespace quorvix
