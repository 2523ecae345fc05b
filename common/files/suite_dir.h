// The suite directory and its drives. Configuration, flag, wheel and saved-bet
// files lie in the suite directory itself; the data drives A, B and C are its
// folders a/, b/ and c/ ("b:numbers.zyn" is b/numbers.zyn). File names are
// compared without regard to case: the suite writes them in lower case.
#pragma once

#include <filesystem>
#include <string_view>

namespace quorvix {

enum class Drive { A, B, C };

// The drive a letter names: "A"/"a", "B"/"b", "C"/"c"; anything else is A.
Drive drive_of(std::string_view letter);
// 'a', 'b' or 'c'.
char drive_char(Drive drive);

class SuiteDir {
 public:
  explicit SuiteDir(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  // A file of the suite directory: file("SETUP.ZYN") is root/setup.zyn.
  std::filesystem::path file(std::string_view name) const;
  // The folder of the drive a letter names.
  std::filesystem::path drive_folder(std::string_view letter) const;
  // A file on the drive a letter names: drive_file("B", "numbers.zyn").
  std::filesystem::path drive_file(std::string_view letter, std::string_view name) const;
  // A drive is ready when its folder exists.
  bool drive_ready(std::string_view letter) const;
  // Where print jobs are kept.
  std::filesystem::path printouts() const { return root_ / "printouts"; }

 private:
  std::filesystem::path root_;
};

// The suite directory named by the environment: QUORVIX_HOME, else
// $XDG_DATA_HOME/quorvix, else $HOME/.local/share/quorvix. Each argument is the
// value of that variable, or null when it is not set.
std::filesystem::path suite_root_from(const char* quorvix_home, const char* xdg_data_home,
                                      const char* home);

// On the first start (no suite directory yet) creates it as a copy of the
// installed data. On later starts copies only the installed top-level files it
// lacks (so a newer installation's wheel files arrive), never a drive folder.
// Never overwrites a user's file.
// Throws FileError when the directory cannot be made or filled.
void install_missing_files(const std::filesystem::path& installed_data, const SuiteDir& suite);

}  // namespace quorvix
