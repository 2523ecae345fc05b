#include "common/files/suite_dir.h"

#include <string>
#include <system_error>
#include <utility>

#include "common/files/file_error.h"

namespace quorvix {
namespace fs = std::filesystem;
namespace {

std::string lower_case(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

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
  if (fs::exists(fs::symlink_status(destination, error))) return;
  if (entry.is_directory(error)) {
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
bool is_placeholder(const fs::directory_entry& entry) {
  return entry.path().filename() == ".keep";
}

}  // namespace

Drive drive_of(std::string_view letter) {
  if (letter == "A" || letter == "a") return Drive::A;
  if (letter == "B" || letter == "b") return Drive::B;
  if (letter == "C" || letter == "c") return Drive::C;
  return Drive::A;
}

char drive_char(Drive drive) {
  switch (drive) {
    case Drive::B:
      return 'b';
    case Drive::C:
      return 'c';
    case Drive::A:
      break;
  }
  return 'a';
}

SuiteDir::SuiteDir(fs::path root) : root_(std::move(root)) {}

fs::path SuiteDir::file(std::string_view name) const { return root_ / lower_case(name); }

fs::path SuiteDir::drive_folder(std::string_view letter) const {
  return root_ / std::string(1, drive_char(drive_of(letter)));
}

fs::path SuiteDir::drive_file(std::string_view letter, std::string_view name) const {
  return drive_folder(letter) / lower_case(name);
}

bool SuiteDir::drive_ready(std::string_view letter) const {
  std::error_code error;
  return fs::is_directory(drive_folder(letter), error);
}

fs::path suite_root_from(const char* quorvix_home, const char* xdg_data_home, const char* home) {
  if (is_set(quorvix_home)) return fs::path(quorvix_home);
  if (is_set(xdg_data_home)) return fs::path(xdg_data_home) / "quorvix";
  if (is_set(home)) return fs::path(home) / ".local" / "share" / "quorvix";
  throw FileError("no suite directory: set QUORVIX_HOME, XDG_DATA_HOME or HOME");
}

void install_missing_files(const fs::path& installed_data, const SuiteDir& suite) {
  std::error_code error;
  const bool first_start = !fs::exists(suite.root(), error);
  fs::create_directories(suite.root(), error);
  if (error) throw_install_error(suite.root(), "cannot be created", error);
  if (!first_start) {
    // Later starts add only files a newer installation brings (wheel files, say);
    // a drive folder the user removed stays removed: that drive is not ready.
    for (fs::directory_iterator it(installed_data, error), end; !error && it != end;
         it.increment(error)) {
      if (it->is_regular_file() && !is_placeholder(*it)) {
        install_entry(*it, suite.root() / it->path().filename());
      }
    }
  } else {
    // Pre-order walk: a folder is made before the files inside it are copied.
    for (fs::recursive_directory_iterator it(installed_data, error), end; !error && it != end;
         it.increment(error)) {
      if (!is_placeholder(*it)) {
        install_entry(*it, suite.root() / it->path().lexically_relative(installed_data));
      }
    }
  }
  if (error) throw_install_error(installed_data, "cannot be read", error);
}

}  // namespace quorvix
