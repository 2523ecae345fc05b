#include "common/files/suite_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace quorvix {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void throw_lock_error(const fs::path& path, const std::string& what, int error) {
  throw FileError(path.string() + ": " + what + " (" + std::strerror(error) + ")");
}

}  // namespace

SuiteInUse::SuiteInUse(const fs::path& root)
    : FileError("Quorvix is already running on " + root.string() +
                " (another copy holds its lock; end that one first)") {}

SuiteLock::SuiteLock(const SuiteDir& suite) {
  std::error_code error;
  fs::create_directories(suite.root(), error);
  if (error) throw_lock_error(suite.root(), "cannot be created", error.value());
  const fs::path path = suite.root() / kLockFile;
  // O_NOFOLLOW and O_NONBLOCK: whatever holds the name, the open never
  // follows it elsewhere and never waits.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd_ < 0) throw_lock_error(path, "cannot be opened", errno);
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int lock_error = errno;
    ::close(fd_);
    fd_ = -1;
    if (lock_error == EWOULDBLOCK) throw SuiteInUse(suite.root());
    throw_lock_error(path, "cannot be locked", lock_error);
  }
}

SuiteLock::SuiteLock(SuiteLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

SuiteLock::~SuiteLock() {
  // Closing the file lets go of the lock.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace quorvix
