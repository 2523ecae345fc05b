// The run-wide variables ZYNMENU's main menu and its SYSTEM SETUP share, and
// the answers SYSTEM SETUP holds until they are saved.
#pragma once

#include <optional>
#include <string>

#include "common/files/config.h"
#include "common/files/drive_letter.h"
#include "common/game/game_rules.h"

namespace quorvix {

// Answers to SYSTEM SETUP's game and bonus questions, held in memory until
// they are saved: each replaces its field of the record it is applied to.
struct SetupAnswers {
  std::optional<int> highest;
  std::optional<std::string> bonus_flag;
  std::optional<std::string> bonus_code;

  GameSetup applied_to(GameSetup setup) const {
    if (highest) setup.highest = *highest;
    if (bonus_flag) setup.bonus_flag = *bonus_flag;
    if (bonus_code) setup.bonus_code = *bonus_code;
    return setup;
  }

  // Every field of a game is answered: the answers make a record by
  // themselves (for a drive whose setup file is missing).
  bool complete() const { return highest && bonus_flag && bonus_code; }
  // The record of `drive` the answers make (complete() first); the load's
  // recount gives its recorded drawings.
  GameSetup record_for(const DriveLetter& drive) const {
    return GameSetup{drive, *bonus_flag, *bonus_code, 0, *highest};
  }
};

struct MenuRun {
  // The drive letter read from drive.zyn, replaced by the key typed at the
  // drive question.
  DriveLetter active_drive;
  // The game setup of the active drive as the last load read and saved it:
  // what the main menu checks, and what SYSTEM SETUP's answers apply to.
  GameSetup setup;
  // Set once the user chose to change to a different database, until the
  // drive question is asked: the drive check then asks it under the change
  // banner.
  bool change_drive = false;
  // Set from a confirmed create until E writes the new database or the main
  // menu is shown again; suppresses the change banner.
  bool creating = false;
  // The drive of a create that waits for E: it was confirmed and its drive
  // letter (as typed) accepted. A create is only written when this is set, so
  // a create abandoned before a drive was chosen destroys nothing.
  std::optional<DriveLetter> create_drive;
  // The answers given while a create waits for E: the new database's game.
  // They stay with the create (also when SYSTEM SETUP is left with ESC) and
  // are dropped with it.
  SetupAnswers create_answers;
  // The answers of a change to a different database, saved for the drive the
  // user picks at the drive question (the next load applies them).
  std::optional<SetupAnswers> answers_for_next_drive;

  bool game_set_up() const { return game_is_set_up(setup); }

  bool create_pending() const { return create_drive.has_value(); }
  // After E wrote the new database, or when a create waiting for E is
  // dropped: no new database is pending any longer.
  void end_create() {
    create_drive.reset();
    create_answers = {};
    creating = false;
  }
};

}  // namespace quorvix
