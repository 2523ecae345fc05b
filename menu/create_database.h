// SYSTEM SETUP's choice A up to the game questions: the warning that an
// existing database will be destroyed, the confirmation, and the drive of the
// new database. Nothing is written here: the new database and its setup file
// are written only when the user leaves SYSTEM SETUP with E.
#pragma once

#include "common/console/console.h"
#include "common/files/suite_dir.h"
#include "menu/menu_run.h"

namespace quorvix {

enum class CreateEnd {
  Declined,   // anything but Y or y at the confirmation, ESC included
  Abandoned,  // ESC at the drive of the new database: the create is dropped
  Pending,    // confirmed on a ready drive; the game questions follow
};

// Throws DriveNotReady when the chosen drive's folder is missing.
CreateEnd prepare_new_database(Console& console, const SuiteDir& suite, MenuRun& state);

}  // namespace quorvix
