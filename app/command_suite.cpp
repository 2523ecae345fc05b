#include "app/command_suite.h"

#include <string>

namespace quorvix {
namespace {

SuiteLock lock_for(const SuiteDir& suite, std::string_view job) {
  try {
    return SuiteLock(suite);
  } catch (const SuiteInUse&) {
    throw CommandRefused("cannot " + std::string(job) + " now: Quorvix is running on " +
                         suite.root().string() + "; leave the suite, then " + std::string(job) +
                         " again");
  }
}

}  // namespace

std::string in_suite_directory(std::string_view message, const std::filesystem::path& root) {
  return std::string(message) + " (in the suite directory " + root.string() + ")";
}

CommandSuite::CommandSuite(const CommandSetting& setting, std::string_view job)
    : suite_(setting.suite_root), lock_(lock_for(suite_, job)) {
  install_missing_files(setting.installed_data, suite_);
}

}  // namespace quorvix
