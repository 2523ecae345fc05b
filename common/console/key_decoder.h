// Turns what a terminal sends into the suite's keys, as a pure function of
// the keys read and the time each came. The terminal library decodes the
// sequences the terminal's description names; a terminal that sends others
// (Home as ESC [ 1 ~ where the description says ESC O H) has them reach the
// suite as ESC followed by "[", "1" and "~". Read so, End at the drive
// question would end the suite. Here an escape sequence, ESC followed at
// once by "[" or "O" and the rest of a sequence, is one key: the key it
// stands for where it is one of the standard ones (arrows, Home, End, Insert,
// Delete, Page Up and Down, F1 to F12, the keypad in application mode), and
// otherwise kUnknownKey, an extended key no screen of the suite takes.
// Never ESC, never letters. An ESC followed by nothing within kSequenceGapMs
// is ESC, so a lone ESC waits no longer than that.
//
//   KeyDecoder decoder;
//   for (const Key& key : decoder.feed(read_key, now_ms)) use(key);
//   for (const Key& key : decoder.flush(now_ms)) use(key);   // nothing came meanwhile
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/console/keys.h"

namespace quorvix {

class KeyDecoder {
 public:
  // How soon after ESC (and after each key of a sequence) the next key must
  // come to belong to a sequence. A terminal sends a sequence in one write;
  // nobody types ESC and "[" that fast.
  static constexpr long kSequenceGapMs = 25;

  // A key read at `now_ms` (one character as the terminal sent it, or a key
  // the terminal library decoded): the keys complete with it, in order.
  std::vector<Key> feed(const Key& key, long now_ms);
  // The keys complete at `now_ms` because nothing more came: an ESC, or a
  // sequence cut short (kUnknownKey), once kSequenceGapMs passed after it.
  std::vector<Key> flush(long now_ms);
  // While an ESC or a sequence waits for more: the time at which flush()
  // completes it.
  std::optional<long> deadline() const;

 private:
  enum class State { Idle, AfterEsc, Csi, Ss3, LinuxFunction };

  // Starts over from Idle with `key`, appending what it completes.
  void feed_idle(const Key& key, long now_ms, std::vector<Key>& out);
  // What the sequence read so far stands for, ended by `final`.
  Key sequence_key(char final) const;
  void reset();

  State state_ = State::Idle;
  std::string parameters_;  // the sequence's bytes between its introducer and its final byte
  long last_ms_ = 0;        // when the key before came
};

// The keys of `bytes` as a terminal sends them, all at once and nothing
// after them: decode_terminal_bytes("\x1b[4~") is {End}, "\x1b" is {ESC}.
std::vector<Key> decode_terminal_bytes(std::string_view bytes);

}  // namespace quorvix
