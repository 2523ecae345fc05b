/*
 * Scans a folder for files whose names parse as printouts and sorts them newest first, and
 * separately turns a name typed by the user into a file of that folder. Neither function keeps
 * anything between calls; both look at the file system afresh. The scan skips entries that do not
 * fit, while the lookup throws FileError.
 */
#include "common/printer/printout_list.h"

#include <algorithm>
#include <system_error>
#include <tuple>

#include "common/files/file_error.h"

namespace quorvix {
namespace {

namespace fs = std::filesystem;

// The file name comes last so that printouts with equal time and number still sort in a fixed
// order, whatever order the directory gives.
auto newest_first_key(const Printout& p) {
  const LocalTime& t = p.name.began;
  return std::tuple(t.year, t.month, t.day, t.hour, t.minute, t.second, p.name.number,
                    p.path.filename().string());
}

}  // namespace

std::vector<Printout> list_printouts(const fs::path& folder) {
  std::vector<Printout> printouts;
  std::error_code error;
  if (!fs::exists(folder, error) && !error) return printouts;
  try {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      std::error_code ignored;
      // A link is followed; only what is a regular file is a printout.
      if (!entry.is_regular_file(ignored)) continue;
      std::optional<PrintoutName> name = read_printout_name(entry.path().filename().string());
      if (!name) continue;
      // A file whose size cannot be read is still listed, with size 0.
      const std::uintmax_t size = entry.file_size(ignored);
      printouts.push_back({entry.path(), std::move(*name), ignored ? 0 : size});
    }
  } catch (const fs::filesystem_error& failure) {
    throw FileError(folder.string() + " cannot be read: " + failure.code().message());
  }
  std::sort(printouts.begin(), printouts.end(), [](const Printout& a, const Printout& b) {
    return newest_first_key(a) > newest_first_key(b);
  });
  return printouts;
}

}  // namespace quorvix

namespace quorvix {

fs::path printout_named(const fs::path& folder, std::string_view given) {
  const fs::path path(given);
  const std::string shown(given);
  fs::path file;
  if (!path.has_parent_path()) {
    file = folder / path;
  } else if (path.is_relative() && path.parent_path() == folder.filename()) {
    file = folder / path.filename();
  } else {
    std::error_code error;
    // Both folders are made canonical before they are compared, so that links or ".." in the given
    // path do not hide a match.
    const fs::path place = fs::weakly_canonical(fs::absolute(path).parent_path(), error);
    const fs::path printouts = fs::weakly_canonical(folder, error);
    if (error || place != printouts) {
      throw FileError(shown + " is not a printout: it is not in " + folder.string());
    }
    file = folder / path.filename();
  }
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (!fs::exists(status)) throw FileError(shown + " is not a printout: there is no " + file.string());
  if (!fs::is_regular_file(status)) {
    throw FileError(shown + " is not a printout: " + file.string() + " is not a regular file");
  }
  return file;
}

}  // namespace quorvix
