/*
 * Locks the suite directory for one named command and only then has it prepared from the installed
 * data, turning a lock held elsewhere into a refusal worded for the user.
 */
#include "app/command_suite.h"

#include <string>

#include "app/usage.h"
#include "common/files/suite_start.h"

namespace quorvix {
namespace {

SuiteLock lock_for(const SuiteDir& suite, std::string_view job) {
  const std::string command = std::string(kCommandName) + " " + std::string(job);
  try {
    return SuiteLock(suite, command);
  } catch (const SuiteInUse& in_use) {
    if (in_use.held_by_suite()) {
      throw CommandRefused("cannot " + std::string(job) + " now: Quorvix is running on " +
                           suite.root().string() + "; leave the suite, then " + std::string(job) +
                           " again");
    }
    // Another import or export: it ends by itself.
    throw CommandRefused("cannot " + std::string(job) + " now: " + in_use.holder +
                         " is working on " + suite.root().string() + "; " + std::string(job) +
                         " again when it has ended");
  }
}

}  // namespace

std::string in_suite_directory(std::string_view message, const std::filesystem::path& root) {
  return std::string(message) + " (in the suite directory " + root.string() + ")";
}

// The order in which the class declares its members matters: path() throws on missing data before
// the lock is tried, lock_for needs suite_ built, and the body runs only once the lock is held. If
// preparing throws, the members are destroyed, and lock_ with them.
CommandSuite::CommandSuite(const CommandSetting& setting, std::string_view job)
    : installed_data_(setting.installed_data.path()),
      suite_(setting.suite_root),
      lock_(lock_for(suite_, job)) {
  prepare_suite_directory(installed_data_, suite_);
}

}  // namespace quorvix
