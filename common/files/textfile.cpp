#include "common/files/textfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "common/files/file_error.h"

namespace quorvix {
namespace {

namespace fs = std::filesystem;

// How many symbolic links a path may pass through, as the system allows.
constexpr int kMaxLinks = 40;

std::string reason(int error) { return std::strerror(error); }

[[noreturn]] void throw_file_error(const fs::path& path, const std::string& what, int error) {
  std::string message = path.string() + ": " + what + " (" + reason(error) + ")";
  if (error == ENOENT || error == ENOTDIR) throw FileNotFound(message);
  throw FileError(message);
}

// Closes the descriptor when it goes out of scope, unless closed first.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Hands the descriptor over: it is no longer closed here.
  int release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }
  // Closes now and returns 0, or the errno of a failed close.
  int close() {
    int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

const char* kind_of(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "something else";
}

[[noreturn]] void throw_not_regular(const fs::path& path, mode_t mode) {
  throw FileError(path.string() + " is not a regular file (it is " + kind_of(mode) + ")");
}

// Throws FileError when the user may not write the file `info` describes:
// it is read-only (no write permission for anyone, which holds even for
// root, who could write it anyway), or the system refuses the user (the
// permission bits of the user's class, a read-only file system, an access
// list).
void require_writable(const fs::path& path, const struct stat& info) {
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
    throw FileError(path.string() + ": may not be written (the file is read-only)");
  }
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
    throw FileError(path.string() + ": may not be written (" + reason(errno) + ")");
  }
}

// Whether the file exists, its status then in `info`. Throws FileError when it
// exists but is not a regular file, or cannot be looked at.
bool existing_regular_file(const fs::path& path, struct stat& info) {
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return false;
    throw_file_error(path, "cannot be looked at", errno);
  }
  if (!S_ISREG(info.st_mode)) throw_not_regular(path, info.st_mode);
  return true;
}

// Opens `path` without ever waiting (a FIFO would block an open for reading
// until a writer comes), then refuses anything but a regular file.
int open_regular(const fs::path& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    // ENXIO: a FIFO opened for writing without a reader.
    if (errno == ENXIO) throw_not_regular(path, S_IFIFO);
    throw_file_error(path, "cannot be opened", errno);
  }
  Descriptor file(fd);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) throw_file_error(path, "cannot be looked at", errno);
  if (!S_ISREG(info.st_mode)) throw_not_regular(path, info.st_mode);
  if (::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    throw_file_error(path, "cannot be opened", errno);
  }
  return file.release();
}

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

// Writes `content` to the open file, flushes it to disk and closes it.
// Returns 0 or the errno of the first failure.
int write_durably(Descriptor& file, std::string_view content) {
  if (int error = write_all(file.get(), content)) return error;
  if (::fsync(file.get()) != 0) return errno;
  return file.close();
}

// Tells the probe, when there is one, of a step done.
void tell(const ReplaceProbe* probe, ReplaceStep step, std::size_t written) {
  if (probe != nullptr && *probe) (*probe)(step, written);
}

// Writes the content a byte at a time, telling the probe of each byte.
int write_probed(int fd, std::string_view content, const ReplaceProbe& probe) {
  for (std::size_t i = 0; i < content.size(); ++i) {
    if (int error = write_all(fd, content.substr(i, 1))) return error;
    probe(ReplaceStep::Written, i + 1);
  }
  return 0;
}

// Makes the temporary file (it must not exist) with the permission bits
// `mode` (the umask does not apply: the bits are the replaced file's), writes
// `content` and flushes it. Returns 0 or the errno of the first failure.
int write_new_file(const fs::path& path, std::string_view content, const mode_t* mode,
                   const ReplaceProbe* probe) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  Descriptor file(fd);
  if (mode != nullptr && ::fchmod(file.get(), *mode) != 0) return errno;
  tell(probe, ReplaceStep::TempCreated, 0);
  std::string_view unwritten = content;
  if (probe != nullptr && *probe) {
    if (int error = write_probed(file.get(), content, *probe)) return error;
    unwritten = {};
  }
  if (int error = write_durably(file, unwritten)) return error;
  tell(probe, ReplaceStep::Flushed, content.size());
  return 0;
}

// Flushes a folder so a rename in it is on disk. Folders that cannot be
// flushed (EINVAL on some file systems) are left as they are.
int flush_folder(const fs::path& folder) {
  fs::path name = folder.empty() ? "." : folder;
  int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  Descriptor dir(fd);
  if (::fsync(dir.get()) != 0 && errno != EINVAL) return errno;
  return dir.close();
}

// Removes a file; a file that is not there is fine.
int remove_if_present(const fs::path& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return errno;
  return 0;
}

// Whether a regular file (not a link, a folder or anything else) is there.
bool regular_file_there(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool file_exists(const fs::path& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// The file a path leads to through any symbolic links (the path itself when
// it is none); the file need not exist.
fs::path final_target(const fs::path& path) {
  fs::path current = path;
  for (int hops = 0; hops < kMaxLinks; ++hops) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::error_code error;
    fs::path link = fs::read_symlink(current, error);
    if (error) throw_file_error(path, "cannot be followed", error.value());
    current = link.is_absolute() ? link : current.parent_path() / link;
  }
  throw_file_error(path, "cannot be followed", ELOOP);
}

// Where a replacement of `target` keeps its temporary file: `temp`'s name,
// beside the file `target` leads to.
fs::path temp_beside(const fs::path& real_target, const fs::path& temp) {
  return real_target.parent_path() / temp.filename();
}

}  // namespace

PieceReader open_for_reading(const fs::path& path) {
  auto file = std::make_shared<Descriptor>(open_regular(path, O_RDONLY));
  return [file, path](char* into, std::size_t size) -> std::size_t {
    for (;;) {
      ssize_t got = ::read(file->get(), into, size);
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) throw_file_error(path, "cannot be read", errno);
    }
  };
}

std::string read_file(const fs::path& path) {
  PieceReader pieces = open_for_reading(path);
  std::string content;
  char buffer[65536];
  while (std::size_t got = pieces(buffer, sizeof buffer)) content.append(buffer, got);
  return content;
}

namespace {

void replace_through(const fs::path& target, std::string_view content, const fs::path& temp,
                     const ReplaceProbe* probe) {
  const fs::path real = final_target(target);
  const fs::path real_temp = temp_beside(real, temp);
  struct stat info {};
  const bool replacing = existing_regular_file(real, info);
  if (replacing) require_writable(target, info);
  const mode_t mode = info.st_mode & 07777;
  if (int error = remove_if_present(real_temp)) {
    throw_file_error(real_temp, "cannot be removed", error);
  }
  int error = write_new_file(real_temp, content, replacing ? &mode : nullptr, probe);
  if (error == 0 && ::rename(real_temp.c_str(), real.c_str()) != 0) error = errno;
  if (error != 0) {
    remove_if_present(real_temp);
    throw FileError(target.string() + ": cannot be written (" + reason(error) + ")");
  }
  tell(probe, ReplaceStep::Renamed, content.size());
  if (int flush_error = flush_folder(real.parent_path())) {
    throw FileError(target.string() + ": written, but its folder cannot be flushed to disk (" +
                    reason(flush_error) + ")");
  }
  tell(probe, ReplaceStep::Done, content.size());
}

}  // namespace

void replace_file(const fs::path& target, std::string_view content, const fs::path& temp) {
  replace_through(target, content, temp, nullptr);
}

void replace_file(const fs::path& target, std::string_view content, const fs::path& temp,
                  const ReplaceProbe& probe) {
  replace_through(target, content, temp, &probe);
}

void replace_file(const fs::path& target, std::string_view content) {
  replace_file(target, content, temp_path_for(target));
}

fs::path temp_path_for(const fs::path& target) {
  fs::path temp = target;
  temp += ".tmp";
  return temp;
}

void append_file(const fs::path& path, std::string_view content) {
  struct stat info {};
  if (existing_regular_file(path, info)) require_writable(path, info);
  Descriptor file(open_regular(path, O_WRONLY | O_CREAT | O_APPEND));
  if (int error = write_durably(file, content)) {
    throw_file_error(path, "cannot be appended to", error);
  }
}

bool remove_unfinished_replace(const fs::path& target, const fs::path& temp) {
  const fs::path real_temp = temp_beside(final_target(target), temp);
  if (!regular_file_there(real_temp)) return true;
  return remove_if_present(real_temp) == 0;
}

void recover_interrupted_replace(const fs::path& target, const fs::path& temp,
                                 const std::function<bool(const fs::path&)>& whole) {
  const fs::path real = final_target(target);
  const fs::path real_temp = temp_beside(real, temp);
  if (!regular_file_there(real_temp)) return;
  // Beside its target the replacement never reached its rename: the target
  // is still whole. Without it, a temporary file that is not whole was still
  // being written when the old file had gone.
  if (file_exists(real) || !whole(real_temp)) {
    if (int error = remove_if_present(real_temp)) {
      throw_file_error(real_temp, "cannot be removed", error);
    }
    return;
  }
  // The old file was gone before the rename: the temporary file is complete.
  if (::rename(real_temp.c_str(), real.c_str()) != 0) {
    throw_file_error(target, "cannot be recovered from " + real_temp.filename().string(), errno);
  }
  if (int error = flush_folder(real.parent_path())) {
    throw_file_error(target, "recovered, but its folder cannot be flushed to disk", error);
  }
}

}  // namespace quorvix
