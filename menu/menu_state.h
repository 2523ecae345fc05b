// The run-wide variables ZYNMENU's main menu and its SYSTEM SETUP share.
#pragma once

#include <optional>
#include <string>

#include "common/files/config.h"

namespace quorvix {

// A game's highest number lies in this range; below it the game is not set up.
inline constexpr int kLowestHighest = 29;
inline constexpr int kGreatestHighest = 70;

struct MenuState {
  // The drive letter read from drive.zyn, replaced by the key typed at the
  // drive question.
  DriveLetter active_drive;
  // The game setup of the active drive as loaded, changed in memory by SYSTEM
  // SETUP until its E writes it.
  GameSetup setup;
  // Set while the user changes to a different database: the drive question
  // then shows the change banner.
  bool change_drive = false;
  // Set from a confirmed create until E writes the new database or the main
  // menu is shown again; suppresses the change banner.
  bool creating = false;
  // Set while a create waits for E: it was confirmed and its drive letter
  // accepted (that letter is then the drive of `setup`). Holds the record's
  // drive letter from before, so a create that is dropped gives it back. A
  // create is only written when this is set, so a create abandoned before a
  // drive was chosen destroys nothing.
  std::optional<DriveLetter> drive_before_create;

  bool game_set_up() const { return setup.highest >= kLowestHighest; }

  bool create_pending() const { return drive_before_create.has_value(); }
  // The new database goes to drive `letter`, once E writes it.
  void choose_create_drive(const std::string& letter) {
    drive_before_create = setup.drive;
    setup.drive = letter;
  }
  // Forgets a create that was confirmed but not yet written; the record gets
  // its own drive letter back, so that no later save writes to the setup file
  // of a drive the user did not create.
  void drop_pending_create() {
    if (drive_before_create) setup.drive = *drive_before_create;
    create_written();
  }
  // After E wrote the new database and its setup file.
  void create_written() {
    drive_before_create.reset();
    creating = false;
  }
};

}  // namespace quorvix
