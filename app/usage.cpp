/*
 * Builds the texts the command line shows about itself and hands each back as a string that
 * already ends in a newline. Nothing is printed here, so the caller picks the stream and adds no
 * line break of its own. The help and the hint are fixed literals, while the version line is put
 * together from constants; a change of the command's name therefore reaches the version line
 * through kCommandName but has to be made by hand in the other two.
 */
#include "app/usage.h"

#include "common/text/brand.h"

namespace quorvix {

// The text is written by hand and not derived from the option specs the commands parse with, so an
// option added, renamed or removed there has to be changed here too. The same holds for the limits
// it states, such as the highest number of 29 to 70, the dates from 1950 to 2049 and the 30
// seconds given to a print command. An option name can mean different things by command: --last is
// a flag for print but takes a number for check.
std::string help_text() {
  // In a raw string the line breaks, blanks and double quotes are output exactly as they stand, so
  // indenting the text to match the code would indent the help, and a comment placed inside would
  // be shown to the user. The text starts right after the opening parenthesis to avoid a blank
  // first line. A closing parenthesis directly followed by a double quote would end the literal
  // early; the reverse order, as after the sample winning numbers, does no harm.
  return R"(Usage: zynmenu
       zynmenu import [--drive A|B|C] [--highest N --bonus 0|1|2]
                      [--replace] [--dry-run] [--delimiter D]
                      [--date-format DMY|MDY|YMD] [--column FIELD=HEADER]...
                      [--ignore HEADER]... FILE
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
                output when FILE is - or left out); it imports back to the
                same database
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
  --dry-run       reads and checks everything, says what the import would
                  do, and writes nothing
  --delimiter D   the character between cells: , or ; or tab (by default
                  the one the header row shows)
  --date-format O the order of dates written in figures: DMY (02/11/2024 is
                  2 November), MDY (11 February) or YMD
  --column FIELD=HEADER
                  the column HEADER holds FIELD: date, n1 to n6, numbers
                  (all six in one cell), bonus or bonus2; may be repeated
  --ignore HEADER leaves the column HEADER out; may be repeated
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

The history: a header row, then one row per drawing. Header names are
matched whatever their case, blanks, _, - and #: date (draw date, datum, ...),
n1 to n6 (ball 1, number drawn 1, winning number 1, zahl 1, ...), numbers
(winning numbers: "03 11 12 14 41 43"), bonus and bonus2 (bonus number,
supplementary 1 and 2, ...). Other columns are ignored and named in the
summary; a column of numbers the game does not draw (a second bonus number,
a super number) refuses the file unless --ignore names it. Cells are
separated by commas, semicolons or tabs and may stand in double quotes.
Dates from 1950 to 2049: YYYY-MM-DD (a time after it is ignored),
YYYY/MM/DD, YYYY.MM.DD, DD.MM.YYYY, DD-Mon-YYYY, DD Mon YYYY, "Month D,
YYYY", and DD/MM/YYYY or MM/DD/YYYY, decided for the whole file by a row
whose day is above 12 (never row by row); a two-digit year is refused. A
blank bonus cell is no bonus number. Rows that repeat a drawing are one
drawing. Every row is checked first: one bad row and nothing is written.

Examples:
  zynmenu import --highest 49 --bonus 1 lotto649.csv
      PRODUCT,DRAW NUMBER,SEQUENCE NUMBER,DRAW DATE,NUMBER DRAWN 1,...
  zynmenu import --highest 49 --bonus 0 --ignore Superzahl lotto.csv
      Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Superzahl
      09.10.1955;3;12;13;16;23;41;
  zynmenu import --date-format DMY results.csv
      Draw date,Winning Numbers,Bonus Ball    (every day 12 or below)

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
  // kCommandName is a string_view, which + does not join to a string, hence the explicit
  // conversions.
  return std::string(kCommandName) + " (" + std::string(kProductTitle) + ") " +
         std::string(kProductVersion) + "\n";
}

// Meant to follow a message that has already ended its own line, since the hint starts without a
// line break.
std::string usage_hint() { return "Try 'zynmenu --help' for more information.\n"; }

}  // namespace quorvix
