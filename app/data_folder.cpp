/*
 * Finds the installed data folder by trying a short list of places and returning the first that
 * passes why_not_data. data_places makes the list, find_data_folder walks it and keeps a reason
 * for each failure, and missing_message joins those reasons into one text. A failed search does
 * not throw: the message rests in the DataFolder until path() is called, so a caller that needs no
 * data can still run.
 */
#include "app/data_folder.h"

#include <system_error>
#include <utility>

#include "common/files/suite_files.h"

namespace quorvix {
namespace fs = std::filesystem;
namespace {

// A variable set to the empty string counts as not set, so the places beside the program are
// tried.
bool is_set(const char* value) { return value != nullptr && *value != '\0'; }

// Why `folder` is not the data folder, or nothing when it is.
std::optional<std::string> why_not_data(const fs::path& folder) {
  // The error_code forms do not throw, so a place that cannot be examined becomes a reason in the
  // list instead of ending the search.
  std::error_code error;
  const fs::file_status status = fs::status(folder, error);
  if (!fs::exists(status)) return "there is no such folder";
  if (!fs::is_directory(status)) return "it is not a folder";
  if (!fs::is_regular_file(folder / kDriveFile, error)) {
    return "it does not hold " + std::string(kDriveFile);
  }
  return std::nullopt;
}

std::string missing_message(const std::vector<std::string>& lines, bool by_variable) {
  const std::string variable(kDataDirVariable);
  // Empty only when the variable is not set and the program's own file is unknown: data_places
  // then has nothing to offer.
  if (lines.empty()) {
    return "the Quorvix data folder cannot be looked for: the system does not tell where the "
           "program's own file is; set " +
           variable + " to the data folder of an installation (PREFIX/share/quorvix/data)";
  }
  std::string message =
      "the Quorvix data folder (the wheel files and the files a new suite directory is filled "
      "from) is missing; looked for it in:";
  for (const std::string& line : lines) message += "\n  " + line;
  message += by_variable ? "\nSet " + variable +
                               " to the data folder of an installation "
                               "(PREFIX/share/quorvix/data), or unset it."
                         : "\nInstall Quorvix again, or set " + variable +
                               " to its data folder (PREFIX/share/quorvix/data).";
  return message;
}

}  // namespace

DataFolder::DataFolder(fs::path folder) : folder_(std::move(folder)) {}

DataFolder DataFolder::missing(std::string message) {
  DataFolder data;
  data.missing_message_ = std::move(message);
  return data;
}

const fs::path& DataFolder::path() const {
  if (!folder_) throw DataFolderMissing(missing_message_);
  return *folder_;
}

std::vector<DataPlace> data_places(const char* variable, const std::optional<fs::path>& program) {
  // A set variable is the sole place, so a wrong value is reported rather than passed over for an
  // installed folder.
  if (is_set(variable)) return {{fs::path(variable), std::string(kDataDirVariable)}};
  if (!program) return {};
  // For /opt/q/bin/zynmenu the places are /opt/q/share/quorvix/data and then /opt/q/bin/data.
  const fs::path bin = program->parent_path();
  const std::string beside = program->string();
  return {{(bin.parent_path() / "share" / "quorvix" / "data").lexically_normal(),
           "the installation beside " + beside},
          {bin / "data", "the link of a build tree to its source's data/"}};
}

DataFolder find_data_folder(const char* variable, const std::optional<fs::path>& program) {
  std::vector<std::string> lines;
  for (const DataPlace& place : data_places(variable, program)) {
    const std::optional<std::string> problem = why_not_data(place.folder);
    if (!problem) return DataFolder(place.folder);
    lines.push_back(place.folder.string() + " (" + place.what + "): " + *problem);
  }
  return DataFolder::missing(missing_message(lines, is_set(variable)));
}

std::optional<fs::path> own_program_file() {
  std::error_code error;
  fs::path file = fs::read_symlink("/proc/self/exe", error);
  if (error || file.empty()) return std::nullopt;
  return file;
}

}  // namespace quorvix
