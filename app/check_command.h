// zynmenu check: the saved bet (checkbet.zyn of the suite, or --bet FILE)
// expanded into its games through its system's wheel file, as CHECK YOUR
// BETS expands it, and checked against the latest drawing of the drive's
// database, every drawing of a date, a drawing typed on the command line,
// or every drawing of the history. Takes the arguments after its name and
// returns the exit status; a bad argument is a UsageError, a check that
// cannot be made a CommandRefused or a FileError (run_command reports them).
#pragma once

#include <span>
#include <string>

#include "app/command_line.h"

namespace quorvix {

int run_check(std::span<const std::string> arguments, const CommandStreams& streams,
              const CommandSetting& setting);

}  // namespace quorvix
