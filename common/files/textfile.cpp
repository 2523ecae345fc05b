#include "common/files/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "common/files/file_error.h"

namespace quorvix {
namespace {

std::string reason(int error) { return std::strerror(error); }

[[noreturn]] void throw_file_error(const std::filesystem::path& path, const std::string& what,
                                   int error) {
  std::string message = path.string() + ": " + what + " (" + reason(error) + ")";
  if (error == ENOENT || error == ENOTDIR) throw FileNotFound(message);
  throw FileError(message);
}

// Closes the descriptor when it goes out of scope, unless release()d first.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and returns 0, or the errno of a failed close.
  int close() {
    int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Writes everything, or returns the errno of the failure.
int write_all(int fd, std::string_view content) {
  while (!content.empty()) {
    ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Opens `path` with `flags`, writes `content`, flushes it to disk and closes
// it. Returns 0 or the errno of the first failure.
int write_durably(const std::filesystem::path& path, std::string_view content, int flags) {
  int fd = ::open(path.c_str(), flags | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  Descriptor file(fd);
  if (int error = write_all(file.get(), content)) return error;
  if (::fsync(file.get()) != 0) return errno;
  return file.close();
}

// Flushes a folder so a rename in it is on disk. Folders that cannot be
// flushed (EINVAL on some file systems) are left as they are.
int flush_folder(const std::filesystem::path& folder) {
  std::filesystem::path name = folder.empty() ? "." : folder;
  int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  Descriptor dir(fd);
  if (::fsync(dir.get()) != 0 && errno != EINVAL) return errno;
  return dir.close();
}

// Removes a file; a file that is not there is fine.
int remove_if_present(const std::filesystem::path& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return errno;
  return 0;
}

bool file_exists(const std::filesystem::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

std::string read_file(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw_file_error(path, "cannot be opened", errno);
  Descriptor file(fd);
  std::string content;
  char buffer[65536];
  for (;;) {
    ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw_file_error(path, "cannot be read", errno);
    }
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
  }
  return content;
}

void replace_file(const std::filesystem::path& target, std::string_view content,
                  const std::filesystem::path& temp) {
  if (int error = remove_if_present(temp)) {
    throw_file_error(temp, "cannot be removed", error);
  }
  int error = write_durably(temp, content, O_CREAT | O_EXCL);
  if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    remove_if_present(temp);
    throw FileError(target.string() + ": cannot be written (" + reason(error) + ")");
  }
  if (int flush_error = flush_folder(target.parent_path())) {
    throw FileError(target.string() + ": written, but its folder cannot be flushed to disk (" +
                    reason(flush_error) + ")");
  }
}

void replace_file(const std::filesystem::path& target, std::string_view content) {
  replace_file(target, content, temp_path_for(target));
}

std::filesystem::path temp_path_for(const std::filesystem::path& target) {
  std::filesystem::path temp = target;
  temp += ".tmp";
  return temp;
}

void append_file(const std::filesystem::path& path, std::string_view content) {
  if (int error = write_durably(path, content, O_CREAT | O_APPEND)) {
    throw_file_error(path, "cannot be appended to", error);
  }
}

void recover_interrupted_replace(const std::filesystem::path& target,
                                 const std::filesystem::path& temp) {
  if (!file_exists(temp)) return;
  if (file_exists(target)) {
    // The replacement never reached its rename: the target is still whole.
    if (int error = remove_if_present(temp)) throw_file_error(temp, "cannot be removed", error);
    return;
  }
  // The old file was gone before the rename: the temporary file is complete.
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    throw_file_error(target, "cannot be recovered from " + temp.filename().string(), errno);
  }
  if (int error = flush_folder(target.parent_path())) {
    throw_file_error(target, "recovered, but its folder cannot be flushed to disk", error);
  }
}

}  // namespace quorvix
