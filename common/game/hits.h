// A drawing's numbers as the counts see them, and the counts the charts and
// the bets are built on: how often each number was drawn over a run of
// drawings, and the average a number would have if all came up equally often.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "common/files/drawings.h"
#include "common/game/game_rules.h"

namespace quorvix {

// The eight number fields of a drawing in file order: main numbers 1 to 6,
// bonus 1, bonus 2.
std::array<int, 8> number_fields(const Drawing& drawing);

// `number` is one of the six main numbers.
bool has_main_number(const Drawing& drawing, int number);
// `number` is one of the six main numbers or the bonus number of a position
// given: with the default, any of the eight number fields. A field holding 0
// matches nothing (and 0 is never held).
bool holds_number(const Drawing& drawing, int number,
                  BonusPositions bonus = kBothBonusPositions);
// `number` is the bonus number of a position given (0 is never held).
bool holds_bonus_number(const Drawing& drawing, int number, BonusPositions bonus);

// The bonus fields the code provides that hold 0 (no bonus number recorded).
int absent_bonus_fields(const Drawing& drawing, std::string_view bonus_code);

// The hit count of every number 1 to 70 over the drawings added: the number
// of drawings in which it stands in any of the eight number fields (a drawing
// adds at most one hit to a number, even when it holds it twice).
class HitCounts {
 public:
  void add(const Drawing& drawing);
  // 0 for a number outside 1 to 70.
  int of(int number) const;
  int drawings() const { return drawings_; }

 private:
  std::array<int, kMostGameNumbers + 1> hits_{};
  int drawings_ = 0;
};

// The hit counts over a list of drawings.
HitCounts count_hits(std::span<const Drawing> drawings);

// The average hits of the game over the drawings added, as the charts
// recompute it after each drawing: (P x T - absent bonus fields) / N in single
// precision, with P the numbers per drawing of the bonus code, T the drawings
// added and N the highest number. 0 while N is not above 0.
class AverageHits {
 public:
  explicit AverageHits(const GameSetup& game)
      : bonus_code_(game.bonus_code), highest_(game.highest) {}
  void add(const Drawing& drawing);
  int drawings() const { return drawings_; }
  int absent_bonus() const { return absent_; }
  float value() const;

 private:
  std::string bonus_code_;
  int highest_;
  int drawings_ = 0;
  int absent_ = 0;
};

}  // namespace quorvix
