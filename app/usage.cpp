#include "app/usage.h"

#include "common/text/brand.h"

namespace quorvix {

std::string help_text() {
  return R"(Usage: zynmenu
       zynmenu import [--drive A|B|C] [--highest N --bonus 0|1|2]
                      [--replace] FILE
       zynmenu export [--drive A|B|C] [FILE]
       zynmenu check [--bet FILE] [--drive A|B|C] [--csv]
                     [--latest | --date DATE | --numbers N,N,N,N,N,N
                     [--bonus N[,N]] | --history [--last N]]
       zynmenu printouts
       zynmenu print FILE | --last
       zynmenu --help | --version

With no arguments zynmenu starts the Quorvix suite at its main menu.

Commands:
  import FILE   reads a drawing history in CSV (- for standard input) into
                the drive's database numbers.zyn, in time order; rows already
                recorded are skipped, so a newer copy adds only new drawings
  export [FILE] writes the drive's drawings as CSV to FILE (to standard
                output when FILE is - or left out)
  check         checks the saved bet against a drawing of the drive's
                database: each game of the bet with its hits (5+B: five and
                a bonus number), then how many games hit 6, 5+B, 5, 4 and 3
  printouts     lists the printouts, newest first: when each was made, its
                title, its size and its FILE
  print FILE    sends the printout FILE (as printouts and the screens name
                it) to the print command again; print --last sends the
                newest

Options:
  --drive A|B|C   the data drive (default: the drive the suite works on)
  --highest N     the game's highest number, 29 to 70
  --bonus 0|1|2   how many bonus numbers a drawing of the game has
                  (with --highest, these set up a drive not set up yet or
                  whose setup file is missing, keeping its drawings; for a
                  drive that is set up they must agree with its game)
  --replace       a row whose date is recorded with other numbers replaces
                  that drawing (without it such a row refuses the import)
  -h, --help      shows this help
  --version       shows the version

Options of check:
  --bet FILE      the saved bet (default: checkbet.zyn of the suite, which
                  PLACE YOUR BETS saves); its system's wheel file is the
                  suite's
  --latest        checks against the latest drawing (the default)
  --date DATE     against every drawing of DATE (YYYY-MM-DD)
  --numbers N,N,N,N,N,N
                  against a drawing not recorded, given by its six numbers
  --bonus N[,N]   with --numbers: its bonus numbers (0: none drawn)
  --history       against every drawing: per hit class, in how many drawings
                  the bet hit it, how many games did, and the latest dates
  --last N        with --history: the latest N drawings only
  --csv           the result as CSV

The history: a header row naming the columns date,n1,n2,n3,n4,n5,n6 and, as
the game has them, bonus and bonus2; then one row per drawing, dated
YYYY-MM-DD or MM/DD/YYYY (1950 to 2049); a blank bonus cell is no bonus
number. Every row is checked first: one bad row and nothing is written.

Printouts: every printout of the suite is a text file in printouts/ of the
suite directory; the screen names it after the job. To have each one
printed as well, set QUORVIX_PRINT_COMMAND to a command that prints what
it reads on its standard input: QUORVIX_PRINT_COMMAND=lp sends them to the
default printer of CUPS, the usual print system (lp -d NAME to another).
The command runs through /bin/sh; one that fails, or has not ended within
30 seconds, is a printer that is not ready, and the screen says why.

The suite directory is $QUORVIX_HOME, else $XDG_DATA_HOME/quorvix, else
~/.local/share/quorvix. Exit status: 0 done (checked), 1 refused or failed
(nothing changed; a missing or damaged bet, wheel file or database is named
with its line and the reason), 2 a bad argument.
)";
}

std::string version_text() {
  return std::string(kCommandName) + " (" + std::string(kProductTitle) + ") " +
         std::string(kProductVersion) + "\n";
}

std::string usage_hint() { return "Try 'zynmenu --help' for more information.\n"; }

}  // namespace quorvix
