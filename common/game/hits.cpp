/*
 * Reads a drawing as eight number fields and tallies them over many drawings. HitCounts and
 * AverageHits are both fed one drawing at a time through add and can be read after any of them.
 * Zero marks an empty field, so no lookup matches it and no hit is counted for it.
 */
#include "common/game/hits.h"

#include <algorithm>

namespace quorvix {

std::array<int, 8> number_fields(const Drawing& drawing) {
  const auto& m = drawing.main;
  return {m[0], m[1], m[2], m[3], m[4], m[5], drawing.bonus1, drawing.bonus2};
}

bool has_main_number(const Drawing& drawing, int number) {
  return number != 0 && std::ranges::find(drawing.main, number) != drawing.main.end();
}

bool holds_number(const Drawing& drawing, int number, BonusPositions bonus) {
  return has_main_number(drawing, number) || holds_bonus_number(drawing, number, bonus);
}

bool holds_bonus_number(const Drawing& drawing, int number, BonusPositions bonus) {
  if (number == 0) return false;
  return (bonus.first && drawing.bonus1 == number) || (bonus.second && drawing.bonus2 == number);
}

int absent_bonus_fields(const Drawing& drawing, std::string_view bonus_code) {
  if (bonus_code == "1") return drawing.bonus1 == 0 ? 1 : 0;
  if (bonus_code == "2") return (drawing.bonus1 == 0 ? 1 : 0) + (drawing.bonus2 == 0 ? 1 : 0);
  return 0;
}

void HitCounts::add(const Drawing& drawing) {
  ++drawings_;
  // One hit per number and drawing, however many fields hold it.
  std::array<bool, kMostGameNumbers + 1> counted{};
  for (int number : number_fields(drawing)) {
    // The range test stands before counted[number] because it guards the index. A drawing with 12
    // both as a main number and as bonus 1 adds one hit to 12.
    if (number < 1 || number > kMostGameNumbers || counted[number]) continue;
    counted[number] = true;
    ++hits_[number];
  }
}

int HitCounts::of(int number) const {
  return number >= 1 && number <= kMostGameNumbers ? hits_[number] : 0;
}

HitCounts count_hits(std::span<const Drawing> drawings) {
  HitCounts counts;
  for (const Drawing& drawing : drawings) counts.add(drawing);
  return counts;
}

void AverageHits::add(const Drawing& drawing) {
  ++drawings_;
  absent_ += absent_bonus_fields(drawing, bonus_code_);
}

float AverageHits::value() const {
  if (highest_ <= 0) return 0.0f;
  // With code "1", 10 drawings, 2 of them lacking the bonus, and highest 49: (7 x 10 - 2) / 49,
  // about 1.39.
  const float numbers = static_cast<float>(numbers_per_drawing(bonus_code_)) *
                        static_cast<float>(drawings_);
  return (numbers - static_cast<float>(absent_)) / static_cast<float>(highest_);
}

}  // namespace quorvix
