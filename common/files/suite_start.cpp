#include "common/files/suite_start.h"

#include <sys/stat.h>

#include <array>
#include <string>
#include <string_view>
#include <system_error>

#include "common/files/drawings.h"
#include "common/files/file_error.h"
#include "common/files/textfile.h"

namespace quorvix {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSuiteFileEnd = ".zyn";
constexpr std::string_view kTempEnd = ".zyn.tmp";
const std::array<DriveLetter, 3> kDrives = {DriveLetter("A"), DriveLetter("B"), DriveLetter("C")};

bool named_like(const fs::path& entry, std::string_view end) {
  return lower_case(entry.filename().string()).ends_with(end);
}

bool is_link(const fs::path& entry) {
  struct stat info {};
  return ::lstat(entry.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// The temporary files of the suite's own rewrites in one folder: each
// regular file *.zyn.tmp, and the one beside the file each *.zyn link leads
// to (where a rewrite through the link puts it).
void remove_unfinished_replaces(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::path& entry = it->path();
    std::error_code ignored;
    if (named_like(entry, kTempEnd) && fs::is_regular_file(fs::symlink_status(entry, ignored))) {
      fs::remove(entry, ignored);
    } else if (named_like(entry, kSuiteFileEnd) && is_link(entry)) {
      try {
        remove_unfinished_replace(entry, temp_path_for(entry));
      } catch (const FileError&) {
        // A link that cannot be followed: no rewrite went through it.
      }
    }
  }
}

// The setup file of a drive whose database holds drawings.
bool setup_beside_drawings(const SuiteDir& suite, std::string_view name) {
  for (const DriveLetter& drive : kDrives) {
    if (lower_case(name) == drive.setup_file()) {
      return DrawingDatabase(suite, drive).holds_drawings();
    }
  }
  return false;
}

}  // namespace

void prepare_suite_directory(const fs::path& installed_data, const SuiteDir& suite) {
  finish_interrupted_writes(suite);
  install_missing_files(installed_data, suite,
                        [&](std::string_view name) { return setup_beside_drawings(suite, name); });
}

void finish_interrupted_writes(const SuiteDir& suite) {
  std::error_code error;
  if (!fs::is_directory(suite.root(), error)) return;
  remove_unfinished_replaces(suite.root());
  for (const DriveLetter& drive : kDrives) {
    if (!suite.drive_ready(drive)) continue;
    remove_unfinished_replaces(suite.drive_folder(drive));
    try {
      DrawingDatabase(suite, drive).finish_interrupted_write();
    } catch (const FileError&) {
      // Left for the database's next open, which names the file and the reason.
    }
  }
}

}  // namespace quorvix
