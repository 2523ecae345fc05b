// The real terminal, through ncursesw. Shows the 25 x 80 model (centred, with
// the border colour around it when the terminal is larger), reads keys in the
// suite's key form, and restores the terminal on every way out.
#pragma once

#include <memory>
#include <stdexcept>

#include "common/console/backend.h"

namespace quorvix {

// The terminal cannot be used (not a terminal, smaller than 80 x 24). The
// message is meant for the user, on a restored terminal.
struct TerminalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct TerminalOptions {
  long pause_step_us = 500;  // one pause step
};

// The pause step from the value of QUORVIX_PAUSE_STEP_US (null when unset): a
// whole number of microseconds, 0 allowed; anything else gives the default 500.
long pause_step_from(const char* value);

// A program that polls for a key between pauses (the splash's dots) is waiting
// for the user: how long a poll that finds no key then waits for one in the
// terminal library, so that such a loop never spins a core whatever the pause
// step (0 skips every pause). `paused` tells whether the program paused since
// its last poll, `since_last_poll_ms` how long ago that poll was. A loop of
// polls and pauses takes at least kIdleCycleMs a turn; a poll in the middle
// of work, with no pause since the last one, never waits.
inline constexpr long kIdleCycleMs = 50;
long idle_poll_wait_ms(bool paused, long since_last_poll_ms);

class TerminalBackend final : public Backend {
 public:
  // Takes over the terminal; throws TerminalError when it cannot. SIGINT,
  // SIGTERM and SIGHUP make the next console call throw ConsoleStop::Signal.
  explicit TerminalBackend(TerminalOptions options);
  // Restores the terminal.
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  void screen_changed(const Screen& screen) override;
  Key poll_key(const Screen& screen) override;
  Key wait_key(const Screen& screen) override;
  void beep() override;
  void buzz() override;
  void pause(const Screen& screen, long steps) override;
  void show(const Screen& screen) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace quorvix
