#include "common/files/suite_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "common/text/printable.h"

namespace quorvix {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void throw_lock_error(const fs::path& path, const std::string& what, int error) {
  throw FileError(path.string() + ": " + what + " (" + std::strerror(error) + ")");
}

// The most of the lock file a message shows.
constexpr std::size_t kHolderBytes = 120;

// The first line of the lock file `fd`: its holder, or "" when it names none.
std::string holder_of(int fd) {
  char text[kHolderBytes];
  const ssize_t got = ::pread(fd, text, sizeof text, 0);
  if (got <= 0) return "";
  const std::string_view content(text, static_cast<std::size_t>(got));
  return printable(content.substr(0, content.find('\n')));
}

// Names the holder in the lock file; a lock file that cannot be written
// leaves the lock as good, only unnamed.
void name_holder(int fd, std::string_view holder) {
  const std::string line = std::string(holder) + " (process " + std::to_string(::getpid()) + ")\n";
  if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, line.data(), line.size(), 0);
}

std::string in_use_message(const fs::path& root, const std::string& holder) {
  return "Quorvix is already running on " + root.string() + ": " +
         (holder.empty() ? "another copy" : holder) + " holds its lock; end that one first";
}

}  // namespace

SuiteInUse::SuiteInUse(const fs::path& root, std::string holder_named)
    : FileError(in_use_message(root, holder_named)), holder(std::move(holder_named)) {}

bool SuiteInUse::held_by_suite() const {
  return holder.empty() || holder.starts_with(kSuiteHolder);
}

SuiteLock::SuiteLock(const SuiteDir& suite, std::string_view holder) {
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
    const std::string holder_named = lock_error == EWOULDBLOCK ? holder_of(fd_) : "";
    ::close(fd_);
    fd_ = -1;
    if (lock_error == EWOULDBLOCK) throw SuiteInUse(suite.root(), holder_named);
    throw_lock_error(path, "cannot be locked", lock_error);
  }
  name_holder(fd_, holder);
}

SuiteLock::SuiteLock(SuiteLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

SuiteLock::~SuiteLock() {
  // Closing the file lets go of the lock.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace quorvix
