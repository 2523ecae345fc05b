// The names of the suite's own files. The suite writes them in lower case;
// they are found whatever the case of the name on disk (see SuiteDir).
#pragma once

#include <array>
#include <string_view>

namespace quorvix {

// In the suite directory: the drive file, the two flag files and the current
// game setup record (one more setup file per drive: DriveLetter::setup_file).
inline constexpr std::string_view kDriveFile = "drive.zyn";
inline constexpr std::string_view kStartFlagFile = "start.zyn";
inline constexpr std::string_view kSortFlagFile = "sort.zyn";
inline constexpr std::string_view kCurrentSetupFile = "setup.zyn";

// On a data drive: the drawing database, and two files the suite's old home
// left there: the temporary file it rewrote the database through (so did
// this suite's earlier versions) and the sort's scratch file.
inline constexpr std::string_view kDatabaseFile = "numbers.zyn";
inline constexpr std::string_view kOldTempFile = "tempfile.zyn";
inline constexpr std::string_view kSortScratchFile = "rnumbers.zyn";

// The files that hold one flag. One that holds nothing counts as missing: the
// installation puts it back, and a read says it is missing.
inline constexpr std::array<std::string_view, 3> kFlagFiles = {kDriveFile, kStartFlagFile,
                                                               kSortFlagFile};

}  // namespace quorvix
