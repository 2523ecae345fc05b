// What a console backend supplies: showing the screen model, keys, sounds and
// the passing of time. The terminal backend shows it on a real terminal; the
// scripted backend replays a key script for tests.
#pragma once

#include "common/console/keys.h"
#include "common/console/screen.h"

namespace quorvix {

// Thrown by a backend to end the run: the scripted backend when its key script
// is used up, the terminal backend after SIGINT, SIGTERM or SIGHUP. It is not a
// std::exception on purpose: the programs' error traps catch std::exception and
// must never swallow it.
struct ConsoleStop {
  enum class Reason { ScriptExhausted, Signal };
  Reason reason;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // The model changed. A backend may show it now or batch it.
  virtual void screen_changed(const Screen& screen) = 0;
  // Reads a key without waiting: "" when none is waiting.
  virtual Key poll_key(const Screen& screen) = 0;
  // Waits until a key is pressed and returns it. Never spins a core.
  virtual Key wait_key(const Screen& screen) = 0;
  virtual void beep() = 0;
  virtual void buzz() = 0;
  // A busy pause of `steps` pause steps; the screen is shown first.
  virtual void pause(const Screen& screen, long steps) = 0;
  // Shows the model now, as a wait for a key or a pause would: before work
  // that keeps the program from the console for a while. A backend that
  // shows every change at once has nothing to do.
  virtual void show(const Screen& screen) { (void)screen; }
};

}  // namespace quorvix
