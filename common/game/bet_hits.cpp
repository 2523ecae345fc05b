/*
 * Works in layers: each number of a game is sorted as main, bonus or neither, the results are
 * folded into one GameHits, and that is mapped to at most one class, which the summary tallies
 * over the games.
 */
#include "common/game/bet_hits.h"

#include "common/game/hits.h"

namespace quorvix {

NumberHit number_hit(int number, const Drawing& drawing, BonusPositions bonus) {
  // Asked first because the first match returns: a number that is both bonus and main sets the
  // bonus flag and adds no hit.
  if (holds_bonus_number(drawing, number, bonus)) return NumberHit::Bonus;
  if (has_main_number(drawing, number)) return NumberHit::Main;
  return NumberHit::None;
}

GameHits game_hits(const GameNumbers& game, const Drawing& drawing, BonusPositions bonus) {
  GameHits hits;
  for (int number : game) {
    switch (number_hit(number, drawing, bonus)) {
      case NumberHit::Main:
        ++hits.hits;
        break;
      case NumberHit::Bonus:
        // A flag, not a count: a second bonus number in the game changes nothing.
        hits.bonus = true;
        break;
      case NumberHit::None:
        break;
    }
  }
  return hits;
}

std::string hits_text(GameHits hits) {
  return std::to_string(hits.hits) + (hits.bonus ? "+B" : "");
}

std::optional<HitClass> hit_class(GameHits hits) {
  switch (hits.hits) {
    case 6:
      return HitClass::Six;
    case 5:
      return hits.bonus ? HitClass::FiveAndBonus : HitClass::Five;
    case 4:
      return HitClass::Four;
    case 3:
      return HitClass::Three;
    default:
      return std::nullopt;
  }
}

std::string_view hit_class_name(HitClass hit_class) {
  // Must stay in the order of HitClass, whose value is the index.
  constexpr std::array<std::string_view, kHitClassCount> kNames{"6", "5+B", "5", "4", "3"};
  return kNames[class_index(hit_class)];
}

bool game_has_class(HitClass hit_class, BonusPositions bonus) {
  return hit_class != HitClass::FiveAndBonus || bonus.first || bonus.second;
}

HitSummary summarise_hits(std::span<const GameNumbers> games, const Drawing& drawing,
                          BonusPositions bonus) {
  HitSummary summary;
  for (const GameNumbers& game : games) {
    if (const std::optional<HitClass> won = hit_class(game_hits(game, drawing, bonus))) {
      ++summary.games[class_index(*won)];
    }
  }
  return summary;
}

}  // namespace quorvix
