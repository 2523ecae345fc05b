// The suite directory as a command of zynmenu works on it: locked for the
// command's whole run, so that it never writes while the suite runs (or
// another command does), and installed as on a first start.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/command_line.h"
#include "common/files/suite_dir.h"
#include "common/files/suite_lock.h"

namespace quorvix {

// The command cannot do its job; the message says why, ready for the user.
struct CommandRefused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A message about a damaged file, which names the file as it lies in the
// suite directory, with where that directory is.
std::string in_suite_directory(std::string_view message, const std::filesystem::path& root);

class CommandSuite {
 public:
  // `job` names the command in the message when the suite is running:
  // "import". Throws CommandRefused then, DataFolderMissing (before anything
  // is made) when there is no installed data, FileError when the directory
  // cannot be made, locked or filled.
  CommandSuite(const CommandSetting& setting, std::string_view job);

  const SuiteDir& suite() const { return suite_; }

 private:
  std::filesystem::path installed_data_;
  SuiteDir suite_;
  SuiteLock lock_;
};

}  // namespace quorvix
