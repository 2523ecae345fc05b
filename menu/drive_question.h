// The data-drive question of ZYNMENU and the change banner shown above it
// (and on SYSTEM SETUP's question screens) while the user changes databases.
#pragma once

#include <optional>

#include "common/console/console.h"
#include "common/files/drive_letter.h"

namespace quorvix {

// "   CHANGE TO DIFFERENT LOTTERY DATA BASE   " at (8, 19), red on white.
void show_change_banner(Console& console);

// a, A, b, B, c or C.
bool is_drive_key(const Key& key);

// Asks for the data drive until a drive key is typed and returns it as typed;
// nullopt when the user pressed ESC.
std::optional<DriveLetter> ask_drive_letter(Console& console);

}  // namespace quorvix
