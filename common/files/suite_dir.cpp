/*
 * Turns file names and drive letters into paths under one root folder, and fills that folder from
 * the installed data. Every lookup goes through entry_without_case, which reads the disk afresh,
 * so a path reflects the entries present at that moment. Installation makes the root, lists the
 * installed top level, then either copies the whole tree or adds single files, depending on
 * whether any installed name is already there. Failures while listing, creating or copying become
 * FileError.
 */
#include "common/files/suite_dir.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "common/files/file_error.h"
#include "common/files/lineform.h"
#include "common/files/suite_files.h"
#include "common/files/textfile.h"

namespace quorvix {
namespace fs = std::filesystem;
namespace {

// Only A to Z change, whatever the locale; bytes of accented letters stay as they are, so names
// differing in those remain distinct.
char lower_char(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// An entry is there when the name is taken, whatever it is (a dangling
// symbolic link too).
bool entry_exists(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// A variable set to an empty string counts as unset, so the next choice is tried.
bool is_set(const char* value) { return value != nullptr && *value != '\0'; }

[[noreturn]] void throw_install_error(const fs::path& path, const std::string& what,
                                      const std::error_code& error) {
  throw FileError(path.string() + ": " + what + " (" + error.message() + ")");
}

// The installed files may be read-only; the user's copies must be writable.
void make_owner_writable(const fs::path& path) {
  std::error_code error;
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, error);
  if (error) throw_install_error(path, "cannot be made writable", error);
}

void install_entry(const fs::directory_entry& entry, const fs::path& destination) {
  std::error_code error;
  if (entry_exists(destination)) return;
  if (entry.is_directory(error)) {
    // The folder needs its write bit at once: the walk in copy_everything puts the files inside it
    // next.
    fs::create_directory(destination, error);
    if (error) throw_install_error(destination, "cannot be created", error);
    make_owner_writable(destination);
  } else if (entry.is_regular_file(error)) {
    fs::copy_file(entry.path(), destination, fs::copy_options::none, error);
    if (error) throw_install_error(destination, "cannot be installed", error);
    make_owner_writable(destination);
  }
}

// ".keep" files only keep empty drive folders in the source tree.
bool is_placeholder(const fs::directory_entry& entry) { return entry.path().filename() == ".keep"; }

// The installed top-level files and folders.
std::vector<fs::directory_entry> installed_entries(const fs::path& installed_data) {
  std::vector<fs::directory_entry> entries;
  std::error_code error;
  // A failed open or step ends the loop just as running out of entries does. The check after it
  // tells them apart, since a partial list could make a directory in use look new.
  for (fs::directory_iterator it(installed_data, error), end; !error && it != end;
       it.increment(error)) {
    if (!is_placeholder(*it)) entries.push_back(*it);
  }
  if (error) throw_install_error(installed_data, "cannot be read", error);
  return entries;
}

// Asks for installed names rather than for an empty directory: an unrelated entry, such as the
// lock file, does not stop a full first copy.
bool holds_any_of(const SuiteDir& suite, const std::vector<fs::directory_entry>& entries) {
  return std::any_of(entries.begin(), entries.end(), [&](const fs::directory_entry& entry) {
    return entry_exists(suite.file(entry.path().filename().string()));
  });
}

bool is_flag_file(std::string_view name) {
  return std::find(kFlagFiles.begin(), kFlagFiles.end(), lower_case(name)) != kFlagFiles.end();
}

// Blanks and line ends alone count as nothing, as does a file starting with the end-of-file mark.
bool holds_no_field(const fs::path& path) {
  return FieldReader(open_for_reading(path), path.string()).at_end();
}

void copy_everything(const fs::path& installed_data, const SuiteDir& suite) {
  std::error_code error;
  // Pre-order walk: a folder is made before the files inside it are copied.
  for (fs::recursive_directory_iterator it(installed_data, error), end; !error && it != end;
       it.increment(error)) {
    if (!is_placeholder(*it)) {
      // The path below the installed folder is kept: data/b/numbers.zyn becomes b/numbers.zyn
      // under the root.
      install_entry(*it, suite.root() / it->path().lexically_relative(installed_data));
    }
  }
  if (error) throw_install_error(installed_data, "cannot be read", error);
}

// A later start adds only the top-level files a newer installation brings
// (wheel files, say); a drive folder the user removed stays removed: that
// drive is not ready. A file `withheld` names is not put back. A flag file
// that holds nothing is given the installed content, through the rewrite that
// keeps its mode.
void add_missing_files(const std::vector<fs::directory_entry>& entries, const SuiteDir& suite,
                       const std::function<bool(std::string_view name)>& withheld) {
  for (const fs::directory_entry& entry : entries) {
    std::error_code error;
    if (!entry.is_regular_file(error)) continue;
    const std::string name = entry.path().filename().string();
    const fs::path destination = suite.file(name);
    if (!entry_exists(destination)) {
      // An empty function withholds nothing. It is asked only about absent files, so it has no say
      // over an emptied flag file.
      if (!withheld || !withheld(name)) install_entry(entry, destination);
    } else if (is_flag_file(name) && holds_no_field(destination)) {
      replace_file(destination, read_file(entry.path()));
    }
  }
}

}  // namespace

std::string lower_case(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), lower_char);
  return lower;
}

fs::path entry_without_case(const fs::path& folder, std::string_view name) {
  const std::string lower = lower_case(name);
  fs::path exact = folder / lower;
  if (entry_exists(exact)) return exact;
  std::optional<std::string> found;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string entry = it->path().filename().string();
    // Directory order is arbitrary, so the smallest name is kept: with Setup.zyn and SETUP.ZYN
    // present, SETUP.ZYN wins because 'E' sorts before 'e'.
    if (lower_case(entry) == lower && (!found || entry < *found)) found = std::move(entry);
  }
  // A missing folder yields no entries, so callers still get a usable path to name in a message or
  // create.
  return found ? folder / *found : exact;
}

SuiteDir::SuiteDir(fs::path root) : root_(std::move(root)) {}

fs::path SuiteDir::file(std::string_view name) const { return entry_without_case(root_, name); }

fs::path SuiteDir::drive_folder(const DriveLetter& letter) const {
  return entry_without_case(root_, letter.folder());
}

fs::path SuiteDir::drive_file(const DriveLetter& letter, std::string_view name) const {
  // Folder and file are matched separately, so B/NUMBERS.ZYN is found for drive B and numbers.zyn.
  return entry_without_case(drive_folder(letter), name);
}

bool SuiteDir::drive_ready(const DriveLetter& letter) const {
  std::error_code error;
  // The error code form makes a missing folder a plain false instead of an exception; a link to a
  // folder counts as ready.
  return fs::is_directory(drive_folder(letter), error);
}

void SuiteDir::require_drive(const DriveLetter& letter) const {
  if (!drive_ready(letter)) {
    throw DriveNotReady(std::string("drive ") + letter.upper() +
                        " is not ready: " + drive_folder(letter).string() + " is missing");
  }
}

fs::path suite_root_from(const char* quorvix_home, const char* xdg_data_home, const char* home) {
  // Taken as given, even when relative, and without a quorvix folder appended.
  if (is_set(quorvix_home)) return fs::path(quorvix_home);
  if (is_set(xdg_data_home) && fs::path(xdg_data_home).is_absolute()) {
    return fs::path(xdg_data_home) / "quorvix";
  }
  if (is_set(home)) return fs::path(home) / ".local" / "share" / "quorvix";
  throw FileError("no suite directory: set QUORVIX_HOME, XDG_DATA_HOME or HOME");
}

void install_missing_files(const fs::path& installed_data, const SuiteDir& suite,
                           const std::function<bool(std::string_view name)>& withheld) {
  std::error_code error;
  fs::create_directories(suite.root(), error);
  if (error) throw_install_error(suite.root(), "cannot be created", error);
  // Listed before anything is copied, because the choice below depends on the directory's state
  // before this installation.
  const std::vector<fs::directory_entry> entries = installed_entries(installed_data);
  if (holds_any_of(suite, entries)) {
    add_missing_files(entries, suite, withheld);
  } else {
    copy_everything(installed_data, suite);
  }
}

}  // namespace quorvix
