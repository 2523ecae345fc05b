// The search of the repeating sets chart: every pair and every triple of
// numbers drawn together in at least two of the analysed drawings, with the
// number of drawings it repeats in, in the order the chart prints them.
//
// The order is that of a walk over every set x < y < z of the game's numbers
// (x = 1 to N, y = x + 1 to N, z = y + 1 to N): a pair (x, y) comes once,
// before its triples (x, y, z) in rising z; a pair (x, N) has no triple.
//
// Each number's drawings are held as a bitset (bit d set when drawing d holds
// the number): a pair's count is the popcount of the AND of its two numbers'
// sets, a triple's adds the third number's set to the pair's. A pair found in
// fewer than two drawings is passed over with all its triples, none of which
// can reach two. The search reports its progress at a steady rate of work
// done, not per set, so that the panel and the ESC poll cost nothing next to it.
//
//   RepeatingSetsSearch search(drawings, setup.highest, compared_positions(code));
//   if (search.run([&](const RepeatingSet& set) { cells.add(set); },
//                  [&](const SearchProgress& now) { return show_and_poll(now); }) ==
//       SearchEnd::Stopped) ...
//   show(search.progress());  // the final state
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/files/drawings.h"
#include "common/game/game_rules.h"

namespace quorvix {

// A set is printed when it repeats in at least this many drawings.
inline constexpr int kFewestRepeats = 2;

struct RepeatingSet {
  int count = 0;  // the drawings that hold every number of the set
  int x = 0;
  int y = 0;
  int z = 0;  // 0 for a pair
  bool is_pair() const { return z == 0; }
  friend bool operator==(const RepeatingSet&, const RepeatingSet&) = default;
};

// The fields of a drawing the search compares: the six main numbers and, unless
// the chart leaves bonus numbers out (kBonusLeftOut, "3"), both bonus fields,
// whatever the game's code (a field holding 0 matches nothing).
BonusPositions compared_positions(std::string_view chart_bonus_code);

// Where the search is, as the progress panel shows it.
struct SearchProgress {
  int x = 1;
  int y = 2;
  int z = 3;         // N + 1 while the set is a pair (x, N), which has no third number
  int drawings = 0;  // the drawings each set is checked against
  std::optional<RepeatingSet> last_pair{};    // the pair found last (count of two or more)
  std::optional<RepeatingSet> last_triple{};  // the triple found last
};

// How much work lies between two reports of the progress: 64-drawing words
// combined, about a millisecond of work (a word takes well under a
// nanosecond). The search of 10,000 drawings of a game of 70 numbers with
// both bonus numbers reports some five times; one of 100 drawings at its
// start only.
inline constexpr long kProgressWork = 1L << 20;

enum class SearchEnd { Done, Stopped };

class RepeatingSetsSearch {
 public:
  // The drawings analysed, in file order; the numbers run 1 to `highest`.
  RepeatingSetsSearch(std::span<const Drawing> drawings, int highest, BonusPositions compared);

  using Emit = std::function<void(const RepeatingSet&)>;
  // Tells where the search is; returns false to stop it.
  using Report = std::function<bool(const SearchProgress&)>;

  // Emits every repeating set in the chart's order. Reports the progress
  // before the first pair and then, before a pair, each time `work` more
  // words have been combined since the last report. Stopped when a report
  // returns false (nothing more is emitted). Either way progress() is then
  // where the search ended; a search done has reached the last set
  // (N - 1, N, N + 1) of the walk.
  SearchEnd run(const Emit& emit, const Report& report, long work = kProgressWork);

  const SearchProgress& progress() const { return progress_; }

 private:
  // The pair set of x and y into pair_, the places of its nonzero words into
  // pair_words_; returns its count.
  int combine_pair(int x, int y);
  // The triple counts of the pair set with z = y + 1 to N into triples_[z].
  void count_triples(int y);
  const std::uint64_t* bits(int number) const {
    return bits_.data() + static_cast<std::size_t>(number) * words_;
  }
  bool report_if_due(const Report& report, long work);

  int highest_;
  std::size_t words_;
  std::vector<std::uint64_t> bits_;  // the numbers' sets, `words_` words each, numbers 0 to N
  std::vector<std::uint64_t> pair_;
  std::vector<std::uint32_t> pair_places_;
  std::span<const std::uint32_t> pair_words_;  // the places of the pair's nonzero words
  std::vector<int> triples_;                   // by z, 0 to N
  long work_done_ = 0;
  long next_report_ = 0;
  SearchProgress progress_;
};

}  // namespace quorvix
