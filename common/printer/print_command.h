// The print command: the user's way from a printout to paper. When
// QUORVIX_PRINT_COMMAND is set (`lp`, `lp -d office -o cpi=12`), each finished
// printout is also run through `/bin/sh -c "$QUORVIX_PRINT_COMMAND"` with the
// printout's bytes on the command's standard input, exactly as they lie in its
// file. No file name or other data ever becomes part of the command's text.
//
//   run_print_command(command, printout_fd);   // PrinterNotReady with the reason
//
// A command that cannot start, ends with an exit status other than 0, or has
// not ended within its time limit (its whole process group is then stopped)
// is a printer that is not ready; the reason is the first line of its error
// output, or else its exit status.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace quorvix {

// How long a print command may take before it is stopped: a spooler such as
// CUPS's lp takes a moment; a command that waits for something that never
// comes must not hold the suite.
inline constexpr std::chrono::milliseconds kPrintCommandTimeLimit{30'000};

struct PrintCommand {
  std::string text;  // the shell command, as the user set it
  std::chrono::milliseconds time_limit = kPrintCommandTimeLimit;
};

// The print command of the value of QUORVIX_PRINT_COMMAND (null when unset).
// Unset, empty or only blanks: none (a PrintCommand with an empty text).
PrintCommand print_command_from(const char* value);

// Whether a print command is set.
inline bool is_set(const PrintCommand& command) { return !command.text.empty(); }

// Runs the command with the bytes of the open regular file `input` (read from
// its start, whatever its offset) on its standard input, its standard output
// and error output captured (never the terminal's), in a process group of its
// own. Returns what it wrote on its standard output (its first 4 KiB; lp
// names the request there). Throws PrinterNotReady, whose text is the reason:
// the first line of the command's error output, else "the print command
// ended with exit status 3" (or the signal that ended it), "the print command
// cannot be started: ..." or "the print command did not end within 30
// seconds and was stopped".
std::string run_print_command(const PrintCommand& command, int input);

// A line of a command's output as a message may show it: control characters
// escaped ("\t", "\x1b"), a carriage return at its end dropped, and at most
// 200 characters kept.
std::string escaped_line(std::string_view line);

}  // namespace quorvix
