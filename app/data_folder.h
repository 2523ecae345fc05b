// Where zynmenu finds the suite's installed data folder: the wheel files and
// the first configuration files that a new suite directory is filled from.
// No path of the machine the program was built on is compiled in; the folder
// is looked for, in this order:
//
// - $QUORVIX_DATA_DIR, when that is set (and then nowhere else);
// - share/quorvix/data beside the folder of the program's own file, where an
//   installation puts it (PREFIX/bin/zynmenu finds PREFIX/share/quorvix/data,
//   wherever the installed tree was moved to);
// - data/ beside the program's file, where the build tree links the source's
//   data/ folder, so that build/zynmenu runs as it is.
//
// A place holds the data folder when it is a folder with drive.zyn in it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/file_error.h"

namespace quorvix {

inline constexpr std::string_view kDataDirVariable = "QUORVIX_DATA_DIR";

// One place the data folder was looked for, with what it is.
struct DataPlace {
  std::filesystem::path folder;
  std::string what;  // "QUORVIX_DATA_DIR", "the installation beside ..."
};

// No place held the data folder; the message lists every place looked at and
// why each did not do, and what the user can do about it.
struct DataFolderMissing : FileError {
  using FileError::FileError;
};

class DataFolder {
 public:
  // The data folder found at `folder`; implicit, so a setting can name the
  // folder itself (a test names the source's data/).
  DataFolder(std::filesystem::path folder);
  // Not found; `message` says where it was looked for.
  static DataFolder missing(std::string message);

  // The folder; throws DataFolderMissing when none was found. Asked only by
  // what needs the data (a start of the suite, an import or an export), so
  // --help and --version answer without it.
  const std::filesystem::path& path() const;

 private:
  DataFolder() = default;
  std::optional<std::filesystem::path> folder_;
  std::string missing_message_;
};

// The places to look in, in order. `variable` is the value of
// QUORVIX_DATA_DIR (null when it is not set); `program` the program's own
// file, when it is known.
std::vector<DataPlace> data_places(const char* variable,
                                   const std::optional<std::filesystem::path>& program);

// The first of data_places() that holds the data folder; when none does, a
// DataFolder whose path() names each place, what it is and why it did not do.
DataFolder find_data_folder(const char* variable,
                            const std::optional<std::filesystem::path>& program);

// The running program's own file (the target of /proc/self/exe), when the
// system tells it.
std::optional<std::filesystem::path> own_program_file();

}  // namespace quorvix
