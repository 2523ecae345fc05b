// The lock of a suite directory: one running suite (or import) at a time per
// directory, so two copies never rewrite each other's files. It is an
// advisory flock on the file ".lock" in the directory, held while the lock
// object lives; the system lets go of it when its process ends, so a lock
// left by a process that died never blocks the next start.
#pragma once

#include <filesystem>
#include <string>

#include "common/files/file_error.h"
#include "common/files/suite_dir.h"

namespace quorvix {

inline constexpr std::string_view kLockFile = ".lock";

// Another process holds the lock of the suite directory.
struct SuiteInUse : FileError {
  explicit SuiteInUse(const std::filesystem::path& root);
};

class SuiteLock {
 public:
  // Makes the suite directory when it is missing and takes its lock, without
  // waiting. Throws SuiteInUse when another holder has it ("Quorvix is already
  // running on <dir>"), FileError when the directory or the lock file cannot
  // be made or locked.
  explicit SuiteLock(const SuiteDir& suite);
  ~SuiteLock();
  SuiteLock(SuiteLock&& other) noexcept;
  SuiteLock& operator=(SuiteLock&&) = delete;
  SuiteLock(const SuiteLock&) = delete;
  SuiteLock& operator=(const SuiteLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace quorvix
