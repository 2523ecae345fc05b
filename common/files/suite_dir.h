// The suite directory and its drives. Configuration, flag, wheel and saved-bet
// files lie in the suite directory itself; the data drives A, B and C are its
// folders a/, b/ and c/ ("b:numbers.zyn" is b/numbers.zyn). File names are
// compared without regard to case: the suite writes them in lower case and
// finds NUMBERS.ZYN or SETUPA.ZYN copied from elsewhere as well.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "common/files/drive_letter.h"

namespace quorvix {

// A file name in the form names are compared in: its ASCII letters in lower
// case ("SETUPA.ZYN" and "setupa.zyn" are one name).
std::string lower_case(std::string_view name);

// The entry of `folder` called `name` without regard to case: the name in
// lower case when that entry exists; else the first entry (in byte order of
// the names) that differs from it only in case; else the lower-case name,
// which is where a new file is made. So a rewrite of SETUPA.ZYN keeps that
// name, and of two spellings the lower-case one is used.
std::filesystem::path entry_without_case(const std::filesystem::path& folder,
                                         std::string_view name);

class SuiteDir {
 public:
  explicit SuiteDir(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  // A file of the suite directory: file("SETUP.ZYN") is root/setup.zyn, or
  // root/SETUP.ZYN when only that one is there.
  std::filesystem::path file(std::string_view name) const;
  // The folder of a drive (found without regard to case, like a file).
  std::filesystem::path drive_folder(const DriveLetter& letter) const;
  // A file on a drive: drive_file("B", "numbers.zyn").
  std::filesystem::path drive_file(const DriveLetter& letter, std::string_view name) const;
  // A drive is ready when its folder exists.
  bool drive_ready(const DriveLetter& letter) const;
  // Throws DriveNotReady ("drive B is not ready: <folder> is missing") unless
  // the drive is ready.
  void require_drive(const DriveLetter& letter) const;
  // Where print jobs are kept.
  std::filesystem::path printouts() const { return root_ / "printouts"; }

 private:
  std::filesystem::path root_;
};

// The suite directory named by the environment: QUORVIX_HOME, else
// $XDG_DATA_HOME/quorvix, else $HOME/.local/share/quorvix. Each argument is the
// value of that variable, or null when it is not set. An XDG_DATA_HOME that is
// not an absolute path is ignored, as the XDG base directory rules say.
std::filesystem::path suite_root_from(const char* quorvix_home, const char* xdg_data_home,
                                      const char* home);

// Makes the suite directory when it is missing. When it holds none of the
// installed files and folders (it was just made, or made empty by hand), it
// becomes a copy of the installed data, drive folders included. Otherwise
// only the installed top-level files it lacks are copied (so a newer
// installation's wheel files arrive), never a drive folder: a drive folder the
// user removed stays removed, and neither is a missing file for which
// `withheld` (given the installed name) returns true. A flag file that holds
// nothing counts as missing and is put back. Names are compared without
// regard to case; a user's file is never overwritten otherwise.
// Throws FileError when the directory cannot be made or filled.
void install_missing_files(const std::filesystem::path& installed_data, const SuiteDir& suite,
                           const std::function<bool(std::string_view name)>& withheld = {});

}  // namespace quorvix
