// How a game of six numbers fares against a drawing, by the rule CHECK YOUR
// BETS paints its games with: a number of the game that is a bonus number of
// the drawing (of the bonus positions the game has) is a bonus hit, any other
// number that is one of the drawing's six main numbers a hit. And the hit
// classes a game wins: all six, five and a bonus number, five, four, three.
// CHECK YOUR BETS' summary, `zynmenu check` and a bet's record over the
// history all count with these rules.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/files/drawings.h"
#include "common/game/game_rules.h"

namespace quorvix {

// The six numbers of a game, in the order its wheel gives them.
using GameNumbers = std::array<int, 6>;

enum class NumberHit {
  None,
  Main,   // one of the six main numbers
  Bonus,  // a bonus number; this test comes second and decides
};

NumberHit number_hit(int number, const Drawing& drawing, BonusPositions bonus);

struct GameHits {
  int hits = 0;        // numbers of the game that are main numbers (and no bonus number)
  bool bonus = false;  // a number of the game is a bonus number
  friend bool operator==(const GameHits&, const GameHits&) = default;
};

GameHits game_hits(const GameNumbers& game, const Drawing& drawing, BonusPositions bonus);

// "5+B" for five hits and a bonus number, "2" for two hits and none.
std::string hits_text(GameHits hits);

// The fewest hits that win a class.
inline constexpr int kFewestHitsWon = 3;

// The classes, best first.
enum class HitClass { Six, FiveAndBonus, Five, Four, Three };
inline constexpr std::size_t kHitClassCount = 5;
inline constexpr std::array<HitClass, kHitClassCount> kHitClasses{
    HitClass::Six, HitClass::FiveAndBonus, HitClass::Five, HitClass::Four, HitClass::Three};

// The class a game wins; nullopt below three hits. Five hits and a bonus
// number are FiveAndBonus; a bonus number counts for no other class.
std::optional<HitClass> hit_class(GameHits hits);

// "6", "5+B", "5", "4", "3".
std::string_view hit_class_name(HitClass hit_class);

// Whether a game of these bonus positions can win the class: FiveAndBonus
// only when it has a bonus number.
bool game_has_class(HitClass hit_class, BonusPositions bonus);

// The index of a class in kHitClasses.
constexpr std::size_t class_index(HitClass hit_class) {
  return static_cast<std::size_t>(hit_class);
}

// How many games of a bet won each class in one drawing.
struct HitSummary {
  std::array<int, kHitClassCount> games{};
  int of(HitClass hit_class) const { return games[class_index(hit_class)]; }
  friend bool operator==(const HitSummary&, const HitSummary&) = default;
};

HitSummary summarise_hits(std::span<const GameNumbers> games, const Drawing& drawing,
                          BonusPositions bonus);

}  // namespace quorvix
