// The configuration and flag files of the suite directory: the drive file, the
// start and sort flags, and the game setup records (the current one in
// setup.zyn, one per data drive in setupa.zyn, setupb.zyn, setupc.zyn).
// Each read is one pass over one file; each write replaces the file whole.
#pragma once

#include <string>
#include <string_view>

#include "common/files/drive_letter.h"
#include "common/files/lineform.h"
#include "common/files/suite_dir.h"
#include "common/files/suite_files.h"

namespace quorvix {

// The highest number N of a game lies from 29 to 70; a record with a value
// below 29 (0 in a fresh installation) describes a game not set up yet.
inline constexpr int kFewestGameNumbers = 29;
inline constexpr int kMostGameNumbers = 70;

// One game setup record, in file order. The strings stay exactly as typed.
struct GameSetup {
  DriveLetter drive;       // "A", "a", "B", "b", "C", "c" (or "" before a drive is chosen)
  std::string bonus_flag;  // "Y", "y", "N" or "n"
  std::string bonus_code;  // "0", "1" or "2": bonus numbers per drawing
  int drawings = 0;        // recorded drawings
  int highest = 0;         // highest number N, 29-70; below 29: not set up
  friend bool operator==(const GameSetup&, const GameSetup&) = default;
};

// The record as one line of the file form, CR LF included; the header line of
// the drawing database has the same form.
std::string setup_line(const GameSetup& setup);
// The next five fields as a record (three texts, two whole numbers), as they
// stand.
GameSetup read_setup_fields(FieldReader& fields);

// All of these throw FileError: FileNotFound when the file is missing (a flag
// file that holds nothing counts as missing), FormatError when it does not
// hold its fields. A message about the file itself (missing, not a regular
// file, not readable) names its full path; a message about what it holds
// names it as it lies in the suite directory: "setupa.zyn, line 1: ...".
DriveLetter read_drive_letter(const SuiteDir& suite);
void write_drive_letter(const SuiteDir& suite, const DriveLetter& letter);

// A flag file (kStartFlagFile or kSortFlagFile) holds one number, read by the
// text-to-number rule and rounded: text that does not begin with a number is 0.
int read_flag(const SuiteDir& suite, std::string_view flag_file);

// The values of the sort flag (kSortFlagFile): nothing pending; drawings may
// have changed since the last sort (the bank writes it); the last sort failed
// and left the database as it was (the analysis menu then sorts again at its
// next start); just sorted.
inline constexpr int kNoSortPending = 0;
inline constexpr int kSortPending = 1;
inline constexpr int kSortFailed = 2;
inline constexpr int kJustSorted = 3;
void write_flag(const SuiteDir& suite, std::string_view flag_file, int value);

// `setup_file` is kCurrentSetupFile or a drive's DriveLetter::setup_file().
// A record whose bonus code is not "0", "1" or "2", whose highest number lies
// outside 0 to 70 or whose recorded drawings are negative is damaged: a
// FormatError.
GameSetup read_setup(const SuiteDir& suite, std::string_view setup_file);
void write_setup(const SuiteDir& suite, std::string_view setup_file, const GameSetup& setup);

}  // namespace quorvix
