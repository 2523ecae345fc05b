// A bet's record over a run of drawings: for each hit class, in how many of
// the drawings at least one game of the bet won it, how many games won it in
// all, and the dates of the latest drawings it was won in.
//
// Every game meets every drawing, by the rules of common/game/bet_hits.h, but
// not number by number: each drawing is turned once into two masks over the
// bet's positions (those whose number is a main number, those whose number
// is a bonus number), each game is a mask of its six positions, and a game's
// hits are the bits its mask shares with the first (a bet has at most 18
// positions). A drawing that holds fewer than three of the bet's numbers
// wins nothing and is passed over whole.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "common/bets/checked_bet.h"
#include "common/files/drawings.h"
#include "common/game/bet_hits.h"
#include "common/game/game_rules.h"

namespace quorvix {

// How many dates of the latest drawings a class keeps.
inline constexpr std::size_t kLatestDatesKept = 3;

struct ClassRecord {
  int drawings = 0;                 // drawings in which a game won the class
  long long games = 0;              // games that won it, over all the drawings
  std::vector<std::string> latest;  // their dates MMDDYY, the latest first
  friend bool operator==(const ClassRecord&, const ClassRecord&) = default;
};

struct BetRecord {
  int drawings = 0;  // drawings checked
  std::array<ClassRecord, kHitClassCount> classes{};
  const ClassRecord& of(HitClass hit_class) const { return classes[class_index(hit_class)]; }
  friend bool operator==(const BetRecord&, const BetRecord&) = default;
};

// The record of the bet over `drawings`, given in time order (the latest
// last), with the bonus numbers of the positions given.
BetRecord bet_record(const CheckedBet& bet, std::span<const Drawing> drawings,
                     BonusPositions bonus);

}  // namespace quorvix
