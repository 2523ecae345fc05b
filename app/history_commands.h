// The two jobs of zynmenu's command line on a drive's drawings: `import FILE`
// and `export [FILE]`. Each takes the arguments after its own name and
// returns the exit status; a bad argument is a UsageError, a job that cannot
// be done a CommandRefused or a FileError (run_command reports them).
#pragma once

#include <span>
#include <string>

#include "app/command_line.h"

namespace quorvix {

int run_import(std::span<const std::string> arguments, const CommandStreams& streams,
               const CommandSetting& setting);
int run_export(std::span<const std::string> arguments, const CommandStreams& streams,
               const CommandSetting& setting);

}  // namespace quorvix
