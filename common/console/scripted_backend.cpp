/*
 * Plays keys from a queue and records what the program does as events in one list, from which
 * beeps, buzzes and pause steps are added up on request. Both ways of reading a key go through
 * next_or_stop(), so an empty queue ends the run by an exception whichever is used.
 */
#include "common/console/scripted_backend.h"

#include <algorithm>

namespace quorvix {

void ScriptedBackend::add_keys(std::string_view script) {
  for (ScriptedKey& key : parse_key_script(script)) keys_.push_back(std::move(key));
}

int ScriptedBackend::beeps() const {
  return static_cast<int>(std::count_if(events_.begin(), events_.end(), [](const ConsoleEvent& e) {
    return e.kind == ConsoleEvent::Kind::Beep;
  }));
}

int ScriptedBackend::buzzes() const {
  return static_cast<int>(std::count_if(events_.begin(), events_.end(), [](const ConsoleEvent& e) {
    return e.kind == ConsoleEvent::Kind::Buzz;
  }));
}

long ScriptedBackend::pause_steps() const {
  long total = 0;
  for (const ConsoleEvent& e : events_) {
    if (e.kind == ConsoleEvent::Kind::Pause) total += e.steps;
  }
  return total;
}

ScriptedKey ScriptedBackend::next_or_stop() {
  if (keys_.empty()) throw ConsoleStop{ConsoleStop::Reason::ScriptExhausted};
  ScriptedKey key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

// An idle entry is used up here too: it returns the empty key and is logged as a read.
Key ScriptedBackend::poll_key(const Screen&) {
  ScriptedKey key = next_or_stop();
  events_.push_back(ConsoleEvent{ConsoleEvent::Kind::KeyRead, 0, key.key});
  return key.key;
}

Key ScriptedBackend::wait_key(const Screen& screen) {
  // Set before a key is taken, so the last screen is kept even when the script runs out.
  shown_ = screen;
  // An idle entry stands for a poll that found nothing; a waiting read passes it.
  ScriptedKey key = next_or_stop();
  while (key.idle) key = next_or_stop();
  events_.push_back(ConsoleEvent{ConsoleEvent::Kind::KeyRead, 0, key.key});
  return key.key;
}

void ScriptedBackend::beep() { events_.push_back(ConsoleEvent{ConsoleEvent::Kind::Beep, 0, {}}); }

void ScriptedBackend::buzz() { events_.push_back(ConsoleEvent{ConsoleEvent::Kind::Buzz, 0, {}}); }

// No time passes: the steps are only recorded, for pause_steps() to add up.
void ScriptedBackend::pause(const Screen& screen, long steps) {
  shown_ = screen;
  events_.push_back(ConsoleEvent{ConsoleEvent::Kind::Pause, steps, {}});
  if (keep_snapshots_) snapshots_.push_back(screen);
}

}  // namespace quorvix
