// What `zynmenu check` prints: a bet checked against drawings, game by game
// with its hits and the summary by hit class, or the bet's record over the
// history; as text for a person or as CSV for a spreadsheet. Dates are ISO,
// numbers two digits, line ends LF.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "common/bets/bet_record.h"
#include "common/bets/checked_bet.h"
#include "common/files/drawings.h"
#include "common/files/drive_letter.h"
#include "common/game/bet_hits.h"
#include "common/game/game_rules.h"

namespace quorvix {

// The bet as the report names it: "checkbet.zyn", or the file given.
struct ShownBet {
  std::string name;
  CheckedBet bet;
  std::vector<GameNumbers> games;  // its games, in the wheel's order
};

// A drawing the bet is checked against: recorded (it has a date) or typed.
struct CheckedDrawing {
  Drawing drawing;
  bool recorded = true;
};

// The bet's line, each drawing's line, its games ("GAME  1: 05 11 23 31 40
// 44  5+B") and the games won by class; an empty line between drawings.
std::string check_text(const ShownBet& bet, std::span<const CheckedDrawing> drawings,
                       BonusPositions bonus);
// date,game,n1..n6,hits,bonus,class: one row per game and drawing (the date
// empty for a typed drawing, bonus 1 when a bonus number is in the game, the
// class empty below three hits).
std::string check_csv(const ShownBet& bet, std::span<const CheckedDrawing> drawings,
                      BonusPositions bonus);

// The drawings a record was made over, in time order.
struct RecordSpan {
  DriveLetter drive;
  std::span<const Drawing> drawings;
  bool latest_only = false;  // --last: the latest of the database's drawings
};

// The bet's line, the drawings checked and their dates, then per hit class
// the drawings won in, the games that won and the latest dates won.
std::string record_text(const ShownBet& bet, const BetRecord& record, const RecordSpan& span,
                        BonusPositions bonus);
// hits,drawings,games,latest_1,latest_2,latest_3: one row per hit class.
std::string record_csv(const BetRecord& record, BonusPositions bonus);

}  // namespace quorvix
