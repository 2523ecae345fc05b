#include "common/bets/bet_record.h"

#include <bit>
#include <cstdint>
#include <stdexcept>

namespace quorvix {
namespace {

using PositionMask = std::uint32_t;

// Each game as the mask of its positions (position p is bit p - 1).
std::vector<PositionMask> game_masks(const WheelTable& table) {
  std::vector<PositionMask> masks;
  masks.reserve(table.games.size());
  for (const WheelGame& positions : table.games) {
    PositionMask mask = 0;
    for (int position : positions) mask |= PositionMask{1} << (position - 1);
    masks.push_back(mask);
  }
  return masks;
}

// The positions whose numbers the drawing holds as main numbers, and as
// bonus numbers.
struct DrawingMasks {
  PositionMask main = 0;
  PositionMask bonus = 0;
};

DrawingMasks drawing_masks(std::span<const int> numbers, const Drawing& drawing,
                           BonusPositions bonus) {
  DrawingMasks masks;
  for (std::size_t p = 0; p < numbers.size(); ++p) {
    switch (number_hit(numbers[p], drawing, bonus)) {
      case NumberHit::Main:
        masks.main |= PositionMask{1} << p;
        break;
      case NumberHit::Bonus:
        masks.bonus |= PositionMask{1} << p;
        break;
      case NumberHit::None:
        break;
    }
  }
  return masks;
}

// The date of a drawing won in, kept among the latest (drawings come in
// time order, so the newest goes first).
void keep_latest(ClassRecord& record, const std::string& date) {
  record.latest.insert(record.latest.begin(), date);
  if (record.latest.size() > kLatestDatesKept) record.latest.pop_back();
}

}  // namespace

BetRecord bet_record(const CheckedBet& bet, std::span<const Drawing> drawings,
                     BonusPositions bonus) {
  const std::span<const int> numbers(bet.bet.numbers);
  if (numbers.size() > 8 * sizeof(PositionMask)) {
    throw std::invalid_argument("a bet of more positions than a mask holds");
  }
  const std::vector<PositionMask> games = game_masks(bet.table);
  BetRecord record;
  for (const Drawing& drawing : drawings) {
    ++record.drawings;
    const DrawingMasks masks = drawing_masks(numbers, drawing, bonus);
    if (std::popcount(masks.main) < kFewestHitsWon) continue;
    std::array<int, kHitClassCount> won{};
    for (PositionMask game : games) {
      const GameHits hits{.hits = std::popcount(game & masks.main),
                          .bonus = (game & masks.bonus) != 0};
      if (const std::optional<HitClass> hit = hit_class(hits)) ++won[class_index(*hit)];
    }
    for (std::size_t c = 0; c < kHitClassCount; ++c) {
      if (won[c] == 0) continue;
      ClassRecord& of_class = record.classes[c];
      ++of_class.drawings;
      of_class.games += won[c];
      keep_latest(of_class, drawing.date);
    }
  }
  return record;
}

}  // namespace quorvix
