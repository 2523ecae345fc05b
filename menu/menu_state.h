// The run-wide variables ZYNMENU's main menu and its SYSTEM SETUP share.
#pragma once

#include <string>

#include "common/files/config.h"

namespace quorvix {

struct MenuState {
  // The drive letter read from drive.zyn, replaced by the key typed at the
  // drive question.
  std::string active_drive;
  // The game setup of the active drive as loaded, changed in memory by SYSTEM
  // SETUP until its E writes it.
  GameSetup setup;
  // Set while the user changes to a different database: the drive question
  // then shows the change banner.
  bool change_drive = false;
  // Set from a confirmed create until E writes the new database or the main
  // menu is shown again; suppresses the change banner.
  bool creating = false;
  // The key typed at the create confirmation; "Y"/"y" while a create waits
  // for E, "N" once E has written it, "" when E left without one.
  std::string create_answer;
  // Set once the new database's drive letter was accepted (it is then the
  // drive of `setup`). A create is only done when this is set, so a create
  // abandoned before a drive was chosen destroys nothing.
  bool create_drive_chosen = false;
  // The record's drive letter before the new database's drive replaced it.
  std::string drive_before_create;

  bool create_pending() const {
    return create_drive_chosen && (create_answer == "Y" || create_answer == "y");
  }
  // The new database goes to drive `letter`, once E writes it.
  void choose_create_drive(const std::string& letter) {
    drive_before_create = setup.drive;
    setup.drive = letter;
    create_drive_chosen = true;
  }
  // Forgets a create that was confirmed but not yet written; the record gets
  // its own drive letter back, so that no later save writes to the setup file
  // of a drive the user did not create.
  void drop_pending_create() {
    if (create_drive_chosen) setup.drive = drive_before_create;
    forget_create();
  }
  // After E wrote the new database and its setup file.
  void create_written() {
    forget_create();
    create_answer.assign(1, 'N');  // assign(): g++ 12 misreports = "N" (-Wrestrict)
  }

 private:
  void forget_create() {
    create_answer.clear();
    create_drive_chosen = false;
    drive_before_create.clear();
    creating = false;
  }
};

}  // namespace quorvix
