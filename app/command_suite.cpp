#include "app/command_suite.h"

#include <string>

#include "common/files/suite_start.h"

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
    : installed_data_(setting.installed_data.path()),
      suite_(setting.suite_root),
      lock_(lock_for(suite_, job)) {
  prepare_suite_directory(installed_data_, suite_);
}

}  // namespace quorvix
