// The configuration and flag files of the suite directory: the drive file, the
// start and sort flags, and the game setup records (the current one in
// setup.zyn, one per data drive in setupa.zyn, setupb.zyn, setupc.zyn).
// Each read is one pass over one file; each write replaces the file whole.
#pragma once

#include <string>
#include <string_view>

#include "common/files/lineform.h"
#include "common/files/suite_dir.h"

namespace quorvix {

// One game setup record, in file order. The strings stay exactly as typed.
struct GameSetup {
  std::string drive;       // "A", "a", "B", "b", "C", "c" (or "" before a drive is chosen)
  std::string bonus_flag;  // "Y", "y", "N" or "n"
  std::string bonus_code;  // "0", "1" or "2": bonus numbers per drawing
  int drawings = 0;        // recorded drawings
  int highest = 0;         // highest number N, 29-70; below 29: not set up
  friend bool operator==(const GameSetup&, const GameSetup&) = default;
};

inline constexpr std::string_view kDriveFile = "drive.zyn";
inline constexpr std::string_view kStartFlagFile = "start.zyn";
inline constexpr std::string_view kSortFlagFile = "sort.zyn";
inline constexpr std::string_view kCurrentSetupFile = "setup.zyn";

// "setupa.zyn" for A or a, "setupb.zyn" for B or b, "setupc.zyn" for C or c,
// "setupa.zyn" for anything else.
std::string setup_file_for_drive(std::string_view letter);

// The record as one line of the file form, CR LF included; the header line of
// the drawing database has the same form.
std::string setup_line(const GameSetup& setup);
// The next five fields as a record (three texts, two whole numbers).
GameSetup read_setup_fields(FieldReader& fields);

// All of these throw FileError (FileNotFound when the file is missing,
// FormatError when it does not hold its fields).
std::string read_drive_letter(const SuiteDir& suite);
void write_drive_letter(const SuiteDir& suite, std::string_view letter);

// A flag file (kStartFlagFile or kSortFlagFile) holds one number.
int read_flag(const SuiteDir& suite, std::string_view flag_file);
void write_flag(const SuiteDir& suite, std::string_view flag_file, int value);

// `setup_file` is kCurrentSetupFile or a per-drive file name.
GameSetup read_setup(const SuiteDir& suite, std::string_view setup_file);
void write_setup(const SuiteDir& suite, std::string_view setup_file, const GameSetup& setup);

}  // namespace quorvix
