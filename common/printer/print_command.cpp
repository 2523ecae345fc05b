#include "common/printer/print_command.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "common/printer/printer.h"

extern char** environ;

namespace quorvix {
namespace {

using SteadyClock = std::chrono::steady_clock;

// What is kept of each of the command's outputs.
constexpr std::size_t kKeptOutput = 4096;
constexpr std::size_t kLongestLine = 200;
constexpr std::size_t kChunk = 64 * 1024;
// While the command runs, its end is looked for this often: a program it
// left running in the background may keep its outputs open after it ended.
constexpr int kPollMs = 20;
// A command past its limit is asked to end (SIGTERM) and given this long
// before its process group is killed.
constexpr auto kStopGrace = std::chrono::milliseconds(500);
constexpr auto kStopPoll = std::chrono::milliseconds(10);

std::string error_text(int error) { return std::generic_category().message(error); }

[[noreturn]] void cannot_start(int error) {
  throw PrinterNotReady("the print command cannot be started: " + error_text(error));
}

// An owned file descriptor.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() { reset(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    reset();
    fd_ = std::exchange(other.fd_, -1);
    return *this;
  }

  int get() const { return fd_; }
  bool is_open() const { return fd_ >= 0; }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

struct Pipe {
  Fd read;
  Fd write;
};

// Both ends close on exec: the command gets only the ends put on its 0, 1 and 2.
Pipe make_pipe() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) cannot_start(errno);
  return {Fd(fds[0]), Fd(fds[1])};
}

void set_nonblocking(const Fd& fd) {
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags | O_NONBLOCK) != 0) cannot_start(errno);
}

// While it lives, a write to a pipe whose reader has gone fails with EPIPE
// instead of raising SIGPIPE, which would end the suite; a SIGPIPE it caused
// is taken before the signal mask is put back.
class SigpipeHeld {
 public:
  SigpipeHeld() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    was_pending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
  }
  ~SigpipeHeld() {
    if (!was_pending_) {
      const timespec at_once{0, 0};
      sigtimedwait(&pipe_, nullptr, &at_once);
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  SigpipeHeld(const SigpipeHeld&) = delete;
  SigpipeHeld& operator=(const SigpipeHeld&) = delete;

 private:
  sigset_t pipe_{};
  sigset_t previous_{};
  bool was_pending_ = false;
};

// The command's shell, the leader of its own process group. Whatever way the
// run is left, the group is killed and the shell reaped unless it has ended.
class Command {
 public:
  explicit Command(pid_t pid) : pid_(pid) {}
  ~Command() {
    if (reaped_) return;
    ::kill(-pid_, SIGKILL);
    reap();
  }
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

  // The shell's wait status once it has ended (reaped); nullopt while it runs.
  std::optional<int> ended() {
    int status = 0;
    pid_t got = 0;
    do {
      got = ::waitpid(pid_, &status, WNOHANG);
    } while (got < 0 && errno == EINTR);
    if (got == 0) return std::nullopt;
    reaped_ = true;
    return status;
  }

  // Asks the whole group to end, then kills it: before the shell is reaped,
  // so that its group cannot have been taken by other processes meanwhile.
  void stop() {
    ::kill(-pid_, SIGTERM);
    const auto give_up = SteadyClock::now() + kStopGrace;
    while (!has_exited() && SteadyClock::now() < give_up) std::this_thread::sleep_for(kStopPoll);
    ::kill(-pid_, SIGKILL);
    reap();
  }

 private:
  // Whether the shell has ended, without reaping it.
  bool has_exited() const {
    siginfo_t info{};
    return ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid_;
  }

  void reap() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
  }

  pid_t pid_;
  bool reaped_ = false;
};

// posix_spawn's attributes and file actions, destroyed however the start ends.
class SpawnSetup {
 public:
  SpawnSetup(const Pipe& in, const Pipe& out, const Pipe& err) {
    posix_spawn_file_actions_init(&actions_);
    posix_spawnattr_init(&attributes_);
    posix_spawn_file_actions_adddup2(&actions_, in.read.get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions_, out.write.get(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions_, err.write.get(), STDERR_FILENO);
    // Its own process group, so that it can be stopped whole and a key
    // pressed at the terminal never reaches it; no signal blocked or ignored
    // as the suite may have them.
    posix_spawnattr_setflags(&attributes_,
                             POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setpgroup(&attributes_, 0);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes_, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal_number : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGTTIN,
                                    SIGTTOU, SIGCHLD}) {
      sigaddset(&defaults, signal_number);
    }
    posix_spawnattr_setsigdefault(&attributes_, &defaults);
  }
  ~SpawnSetup() {
    posix_spawnattr_destroy(&attributes_);
    posix_spawn_file_actions_destroy(&actions_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  // Starts /bin/sh -c `text`; the error number when it cannot.
  int spawn(pid_t& pid, const std::string& text) const {
    std::string name = "sh";
    std::string option = "-c";
    std::string script = text;
    std::array<char*, 4> argv{name.data(), option.data(), script.data(), nullptr};
    return posix_spawn(&pid, "/bin/sh", &actions_, &attributes_, argv.data(), environ);
  }

 private:
  posix_spawn_file_actions_t actions_{};
  posix_spawnattr_t attributes_{};
};

// One output of the command, read as it comes; the first kKeptOutput bytes kept.
struct Output {
  Fd fd;
  std::string kept;

  // Reads what is there now; closes at its end or on an error.
  void read_available() {
    std::array<char, 4096> buffer{};
    while (fd.is_open()) {
      const ssize_t n = ::read(fd.get(), buffer.data(), buffer.size());
      if (n > 0) {
        const std::size_t room = kKeptOutput - std::min(kKeptOutput, kept.size());
        kept.append(buffer.data(), std::min(room, static_cast<std::size_t>(n)));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
      fd.reset();
    }
  }
};

// The printout on its way to the command's standard input, a chunk at a time.
class Input {
 public:
  Input(int source, Fd pipe) : source_(source), pipe_(std::move(pipe)) {}

  bool sending() const { return pipe_.is_open(); }
  int fd() const { return pipe_.get(); }

  // Writes what the pipe takes now. At the printout's end the pipe is closed,
  // so the command sees its end; when the command no longer reads (EPIPE), the
  // rest is not sent: its exit status tells whether it printed.
  void send_available() {
    while (pipe_.is_open()) {
      if (sent_ == chunk_.size() && !next_chunk()) {
        pipe_.reset();
        return;
      }
      const ssize_t n = ::write(pipe_.get(), chunk_.data() + sent_, chunk_.size() - sent_);
      if (n > 0) {
        sent_ += static_cast<std::size_t>(n);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
      pipe_.reset();
    }
  }

 private:
  // Reads the next chunk of the file; false at its end.
  bool next_chunk() {
    chunk_.resize(kChunk);
    ssize_t n = 0;
    do {
      n = ::pread(source_, chunk_.data(), chunk_.size(), offset_);
    } while (n < 0 && errno == EINTR);
    if (n < 0) throw PrinterNotReady("the printout cannot be read again: " + error_text(errno));
    chunk_.resize(static_cast<std::size_t>(n));
    offset_ += n;
    sent_ = 0;
    return n > 0;
  }

  int source_;
  Fd pipe_;
  std::vector<char> chunk_;
  std::size_t sent_ = 0;
  off_t offset_ = 0;
};

// "30 seconds", "1 second", "0.25 seconds" (a point whatever the locale).
std::string seconds_text(std::chrono::milliseconds limit) {
  const long long ms = limit.count();
  if (ms == 1000) return "1 second";
  std::string text = std::to_string(ms / 1000);
  if (ms % 1000 != 0) {
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, "%03lld", ms % 1000);
    std::string digits(fraction);
    digits.erase(digits.find_last_not_of('0') + 1);
    text += "." + digits;
  }
  return text + " seconds";
}

// The first line of the text that holds more than blanks.
std::string first_line(std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    if (line.find_first_not_of(" \t\r") != std::string_view::npos) return escaped_line(line);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return {};
}

std::string failure_reason(int status, const std::string& errors) {
  if (std::string line = first_line(errors); !line.empty()) return line;
  if (WIFSIGNALED(status)) {
    const int signal_number = WTERMSIG(status);
    const char* name = strsignal(signal_number);
    return "the print command was ended by signal " + std::to_string(signal_number) +
           (name != nullptr ? " (" + std::string(name) + ")" : "");
  }
  return "the print command ended with exit status " + std::to_string(WEXITSTATUS(status));
}

int milliseconds_until(SteadyClock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now());
  return static_cast<int>(std::clamp<long long>(left.count(), 0, kPollMs));
}

}  // namespace

PrintCommand print_command_from(const char* value) {
  if (value == nullptr) return {};
  const std::string_view text(value);
  if (text.find_first_not_of(" \t") == std::string_view::npos) return {};
  return {.text = std::string(text)};
}

std::string run_print_command(const PrintCommand& command, int input) {
  Pipe in = make_pipe();
  Pipe out = make_pipe();
  Pipe err = make_pipe();
  pid_t pid = 0;
  if (const int error = SpawnSetup(in, out, err).spawn(pid, command.text); error != 0) {
    cannot_start(error);
  }
  Command shell(pid);
  in.read.reset();
  out.write.reset();
  err.write.reset();
  for (const Fd* fd : {&in.write, &out.read, &err.read}) set_nonblocking(*fd);

  const SigpipeHeld sigpipe_held;
  Input printout(input, std::move(in.write));
  Output output{std::move(out.read), {}};
  Output errors{std::move(err.read), {}};
  const auto deadline = SteadyClock::now() + command.time_limit;
  printout.send_available();
  for (;;) {
    if (const std::optional<int> status = shell.ended()) {
      output.read_available();
      errors.read_available();
      if (WIFEXITED(*status) && WEXITSTATUS(*status) == 0) return output.kept;
      throw PrinterNotReady(failure_reason(*status, errors.kept));
    }
    if (SteadyClock::now() >= deadline) {
      shell.stop();
      throw PrinterNotReady("the print command did not end within " +
                            seconds_text(command.time_limit) + " and was stopped");
    }
    std::array<pollfd, 3> fds{};
    nfds_t count = 0;
    if (printout.sending()) fds[count++] = {printout.fd(), POLLOUT, 0};
    for (const Output* o : {&output, &errors}) {
      if (o->fd.is_open()) fds[count++] = {o->fd.get(), POLLIN, 0};
    }
    if (::poll(fds.data(), count, milliseconds_until(deadline)) < 0 && errno != EINTR) {
      throw PrinterNotReady("the print command cannot be watched: " + error_text(errno));
    }
    printout.send_available();
    output.read_available();
    errors.read_available();
  }
}

std::string escaped_line(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::string shown;
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\t') {
      shown += "\\t";
    } else if (byte < 32 || byte == 127) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      shown += escape;
    } else {
      shown += c;
    }
  }
  if (shown.size() > kLongestLine) shown.replace(kLongestLine - 3, std::string::npos, "...");
  return shown;
}

}  // namespace quorvix
