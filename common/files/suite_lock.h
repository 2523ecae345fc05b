// The lock of a suite directory: one running suite (or import) at a time per
// directory, so two copies never rewrite each other's files. It is an
// advisory flock on the file ".lock" in the directory, held while the lock
// object lives; the system lets go of it when its process ends, so a lock
// left by a process that died never blocks the next start. The lock file
// names its holder ("the suite (process 123)"), so that one who finds the
// lock taken can say what holds it.
#pragma once

#include <filesystem>
#include <string>

#include "common/files/file_error.h"
#include "common/files/suite_dir.h"

namespace quorvix {

inline constexpr std::string_view kLockFile = ".lock";
// The holder the running suite writes in the lock file.
inline constexpr std::string_view kSuiteHolder = "the suite";

// Another process holds the lock of the suite directory.
struct SuiteInUse : FileError {
  SuiteInUse(const std::filesystem::path& root, std::string holder_named);
  // What the lock file names as its holder, escaped for a message: "the
  // suite (process 123)", "zynmenu import (process 456)"; empty when it
  // names none (a copy of an older version holds it).
  std::string holder;
  // Whether the holder is the suite itself (or unknown, as an older suite).
  bool held_by_suite() const;
};

class SuiteLock {
 public:
  // Makes the suite directory when it is missing and takes its lock, without
  // waiting, and names `holder` and this process in the lock file. Throws
  // SuiteInUse when another holder has it ("Quorvix is already running on
  // <dir>"), FileError when the directory or the lock file cannot be made or
  // locked.
  explicit SuiteLock(const SuiteDir& suite, std::string_view holder = kSuiteHolder);
  ~SuiteLock();
  SuiteLock(SuiteLock&& other) noexcept;
  SuiteLock& operator=(SuiteLock&&) = delete;
  SuiteLock(const SuiteLock&) = delete;
  SuiteLock& operator=(const SuiteLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace quorvix
