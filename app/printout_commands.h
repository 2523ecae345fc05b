// The two jobs of zynmenu's command line on the suite's printouts:
// `printouts` lists them, newest first, and `print FILE` (or `print --last`)
// sends one to the print command again. Each takes the arguments after its
// own name and returns the exit status; a bad argument is a UsageError, a job
// that cannot be done a CommandRefused or a FileError (run_command reports
// them). Neither takes the suite's lock: they only read its printouts, so
// they work while the suite runs.
#pragma once

#include <span>
#include <string>

#include "app/command_line.h"

namespace quorvix {

int run_printouts(std::span<const std::string> arguments, const CommandStreams& streams,
                  const CommandSetting& setting);
int run_print(std::span<const std::string> arguments, const CommandStreams& streams,
              const CommandSetting& setting);

}  // namespace quorvix
