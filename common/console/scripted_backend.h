// The backend of the tests: a queue of scripted keys; pauses cost nothing but
// are counted; beeps and buzzes are recorded in order with the pauses. When the
// program reads a key and the script is used up, the run stops there
// (ConsoleStop::ScriptExhausted), so the test can look at the screen as it was
// at that moment. It also keeps the screen as a real terminal would last have
// shown it (shown()): as it was at the last refresh, pause or wait for a key.
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "common/console/backend.h"

namespace quorvix {

struct ConsoleEvent {
  enum class Kind { Beep, Buzz, Pause, KeyRead };
  Kind kind;
  long steps = 0;  // Pause only
  Key key;         // KeyRead only ("" for an idle poll)
  friend bool operator==(const ConsoleEvent&, const ConsoleEvent&) = default;
};

class ScriptedBackend final : public Backend {
 public:
  ScriptedBackend() = default;
  explicit ScriptedBackend(std::string_view script) { add_keys(script); }

  // Appends keys in the notation of parse_key_script.
  void add_keys(std::string_view script);
  // Appends one key as it stands.
  void add_key(const Key& key) { keys_.push_back(ScriptedKey{key}); }
  bool script_used_up() const { return keys_.empty(); }
  std::size_t keys_left() const { return keys_.size(); }

  // When set, a copy of the screen is kept at every pause (screen_at_pause).
  void keep_pause_snapshots(bool keep) { keep_snapshots_ = keep; }

  const std::vector<ConsoleEvent>& events() const { return events_; }
  int beeps() const;
  int buzzes() const;
  long pause_steps() const;
  // The screen as it was when pause number `index` (from 0) began.
  const Screen& screen_at_pause(std::size_t index) const { return snapshots_.at(index); }
  std::size_t pauses_recorded() const { return snapshots_.size(); }
  // The screen as the terminal last showed it: at the last show(), pause or
  // wait for a key (blank before any).
  const Screen& shown() const { return shown_; }

  void screen_changed(const Screen&) override {}
  Key poll_key(const Screen& screen) override;
  Key wait_key(const Screen& screen) override;
  void beep() override;
  void buzz() override;
  void pause(const Screen& screen, long steps) override;
  void show(const Screen& screen) override { shown_ = screen; }

 private:
  ScriptedKey next_or_stop();

  std::deque<ScriptedKey> keys_;
  std::vector<ConsoleEvent> events_;
  std::vector<Screen> snapshots_;
  bool keep_snapshots_ = false;
  Screen shown_;
};

}  // namespace quorvix
