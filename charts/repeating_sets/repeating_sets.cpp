#include "charts/repeating_sets/repeating_sets.h"

#include <bit>

namespace quorvix {

BonusPositions compared_positions(std::string_view chart_bonus_code) {
  return chart_bonus_code == kBonusLeftOut ? BonusPositions{} : kBothBonusPositions;
}

RepeatingSetsSearch::RepeatingSetsSearch(std::span<const Drawing> drawings, int highest,
                                         BonusPositions compared)
    : highest_(highest),
      words_((drawings.size() + 63) / 64),
      bits_(static_cast<std::size_t>(highest + 1) * words_),
      pair_(words_),
      pair_places_(words_),
      triples_(static_cast<std::size_t>(highest + 1)) {
  for (std::size_t d = 0; d < drawings.size(); ++d) {
    const Drawing& drawing = drawings[d];
    auto mark = [&](int number) {
      // A field holding 0 (no bonus number) matches nothing.
      if (number < 1 || number > highest) return;
      bits_[static_cast<std::size_t>(number) * words_ + d / 64] |= std::uint64_t{1} << (d % 64);
    };
    for (int number : drawing.main) mark(number);
    if (compared.first) mark(drawing.bonus1);
    if (compared.second) mark(drawing.bonus2);
  }
  progress_.drawings = static_cast<int>(drawings.size());
}

// The two loops the search spends its time in. On x86-64 each is built twice,
// for processors with the popcnt instruction (all made since about 2008) and
// for the rest, and the loader picks one; without it a popcount is a call to
// a library routine, several times slower.
#if defined(__x86_64__) && defined(__GNUC__)
#define QUORVIX_POPCOUNT_CLONES __attribute__((target_clones("popcnt", "default")))
#else
#define QUORVIX_POPCOUNT_CLONES
#endif

QUORVIX_POPCOUNT_CLONES
int RepeatingSetsSearch::combine_pair(int x, int y) {
  const std::uint64_t* a = bits(x);
  const std::uint64_t* b = bits(y);
  // Without a branch on each word: a word's place is written either way and
  // kept when the word has a drawing.
  std::uint32_t* places = pair_places_.data();
  std::size_t kept = 0;
  int count = 0;
  for (std::size_t k = 0; k < words_; ++k) {
    const std::uint64_t both = a[k] & b[k];
    pair_[k] = both;
    places[kept] = static_cast<std::uint32_t>(k);
    kept += both != 0 ? 1 : 0;
    count += std::popcount(both);
  }
  pair_words_ = std::span<const std::uint32_t>(places, kept);
  work_done_ += static_cast<long>(words_);
  return count;
}

// Only the words where the pair has drawings can add to a triple.
QUORVIX_POPCOUNT_CLONES
void RepeatingSetsSearch::count_triples(int y) {
  int z = y + 1;
  for (; z + 3 <= highest_; z += 4) {
    const std::uint64_t* c0 = bits(z);
    const std::uint64_t* c1 = bits(z + 1);
    const std::uint64_t* c2 = bits(z + 2);
    const std::uint64_t* c3 = bits(z + 3);
    int n0 = 0, n1 = 0, n2 = 0, n3 = 0;
    for (std::uint32_t k : pair_words_) {
      const std::uint64_t p = pair_[k];
      n0 += std::popcount(p & c0[k]);
      n1 += std::popcount(p & c1[k]);
      n2 += std::popcount(p & c2[k]);
      n3 += std::popcount(p & c3[k]);
    }
    triples_[static_cast<std::size_t>(z)] = n0;
    triples_[static_cast<std::size_t>(z) + 1] = n1;
    triples_[static_cast<std::size_t>(z) + 2] = n2;
    triples_[static_cast<std::size_t>(z) + 3] = n3;
  }
  for (; z <= highest_; ++z) {
    const std::uint64_t* c = bits(z);
    int count = 0;
    for (std::uint32_t k : pair_words_) count += std::popcount(pair_[k] & c[k]);
    triples_[static_cast<std::size_t>(z)] = count;
  }
  work_done_ += static_cast<long>(pair_words_.size()) * (highest_ - y);
}

bool RepeatingSetsSearch::report_if_due(const Report& report, long work) {
  if (work_done_ < next_report_) return true;
  next_report_ = work_done_ + work;
  return report(progress_);
}

SearchEnd RepeatingSetsSearch::run(const Emit& emit, const Report& report, long work) {
  const int n = highest_;
  work_done_ = 0;
  next_report_ = 0;
  progress_.last_pair.reset();
  progress_.last_triple.reset();
  for (int x = 1; x < n; ++x) {
    for (int y = x + 1; y <= n; ++y) {
      progress_.x = x;
      progress_.y = y;
      progress_.z = y + 1;
      if (!report_if_due(report, work)) return SearchEnd::Stopped;
      const int pair = combine_pair(x, y);
      if (pair < kFewestRepeats) continue;
      progress_.last_pair = RepeatingSet{.count = pair, .x = x, .y = y};
      emit(*progress_.last_pair);
      count_triples(y);
      for (int z = y + 1; z <= n; ++z) {
        const int triple = triples_[static_cast<std::size_t>(z)];
        if (triple < kFewestRepeats) continue;
        progress_.last_triple = RepeatingSet{.count = triple, .x = x, .y = y, .z = z};
        emit(*progress_.last_triple);
      }
    }
  }
  // The walk ends on its last set, the pair (N - 1, N).
  progress_.x = n - 1;
  progress_.y = n;
  progress_.z = n + 1;
  return SearchEnd::Done;
}

}  // namespace quorvix
