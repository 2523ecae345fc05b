#include "common/console/key_decoder.h"

#include <charconv>
#include <string_view>

namespace quorvix {
namespace {

// A sequence longer than this is nothing the suite knows; its bytes are
// still taken up to its final byte, but no longer kept.
constexpr std::size_t kLongestKept = 16;

bool is_printable(const Key& key) {
  return key.size() == 1 && key[0] >= 0x20 && key[0] <= 0x7e;
}

// ECMA-48: parameter bytes 0x30-0x3F and intermediate bytes 0x20-0x2F come
// before the final byte 0x40-0x7E.
bool is_final(char c) { return c >= 0x40 && c <= 0x7e; }

// The key of a final letter that means the same after CSI and SS3: the
// arrows, Home, End, and F1 to F4 (xterm, VT100 and their followers).
std::optional<Key> cursor_or_function_key(char final) {
  switch (final) {
    case 'A': return extended_key(scan::kUp);
    case 'B': return extended_key(scan::kDown);
    case 'C': return extended_key(scan::kRight);
    case 'D': return extended_key(scan::kLeft);
    case 'H': return extended_key(scan::kHome);
    case 'F': return extended_key(scan::kEnd);
    case 'P': return extended_key(scan::kF1);
    case 'Q': return extended_key(scan::kF2);
    case 'R': return extended_key(scan::kF3);
    case 'S': return extended_key(scan::kF4);
    default: return std::nullopt;
  }
}

// The keys of "CSI n ~" (VT220 editing and function keys), by n.
std::optional<Key> tilde_key(int n) {
  switch (n) {
    case 1: case 7: return extended_key(scan::kHome);
    case 2: return extended_key(scan::kInsert);
    case 3: return extended_key(scan::kDelete);
    case 4: case 8: return extended_key(scan::kEnd);
    case 5: return extended_key(scan::kPageUp);
    case 6: return extended_key(scan::kPageDown);
    case 11: return extended_key(scan::kF1);
    case 12: return extended_key(scan::kF2);
    case 13: return extended_key(scan::kF3);
    case 14: return extended_key(scan::kF4);
    case 15: return extended_key(scan::kF5);
    case 17: return extended_key(scan::kF6);
    case 18: return extended_key(scan::kF7);
    case 19: return extended_key(scan::kF8);
    case 20: return extended_key(scan::kF9);
    case 21: return extended_key(scan::kF10);
    case 23: return extended_key(scan::kF11);
    case 24: return extended_key(scan::kF12);
    default: return std::nullopt;
  }
}

// The keypad in application mode (SS3 and a lower-case letter, Enter, =):
// the characters its keys stand for.
std::optional<Key> keypad_key(char final) {
  constexpr std::string_view kFinals = "jklmnopqrstuvwxy";
  constexpr std::string_view kKeys = "*+,-./0123456789";
  if (final == 'M') return Key(1, kEnterChar);
  if (final == 'X') return Key(1, '=');
  const std::size_t at = kFinals.find(final);
  if (at == std::string_view::npos) return std::nullopt;
  return Key(1, kKeys[at]);
}

// The first parameter of a sequence ("1" of "1;5"), when it is a number.
std::optional<int> first_parameter(std::string_view parameters) {
  const std::string_view first = parameters.substr(0, parameters.find(';'));
  int value = 0;
  auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), value);
  if (error != std::errc{} || end != first.data() + first.size()) return std::nullopt;
  return value;
}

// Modifiers (";5" for Ctrl) leave the key as it is; other parameters (the
// private ones of "?", "<", "=", ">") make a sequence that is no key.
bool plain_parameters(std::string_view parameters) {
  return parameters.find_first_not_of("0123456789;") == std::string_view::npos;
}

}  // namespace

std::vector<Key> KeyDecoder::feed(const Key& key, long now_ms) {
  std::vector<Key> out = state_ != State::Idle && now_ms - last_ms_ > kSequenceGapMs
                             ? flush(now_ms)
                             : std::vector<Key>{};
  switch (state_) {
    case State::Idle:
      feed_idle(key, now_ms, out);
      return out;
    case State::AfterEsc:
      if (key == "[" || key == "O") {
        state_ = key == "[" ? State::Csi : State::Ss3;
        last_ms_ = now_ms;
        return out;
      }
      // ESC and another key: the two keys, as typed.
      out.push_back(Key(1, kEscChar));
      reset();
      feed_idle(key, now_ms, out);
      return out;
    case State::Csi:
    case State::Ss3:
    case State::LinuxFunction:
      break;
  }
  if (!is_printable(key)) {
    // A sequence cut short by a key that cannot belong to it.
    out.push_back(kUnknownKey);
    reset();
    feed_idle(key, now_ms, out);
    return out;
  }
  const char c = key[0];
  last_ms_ = now_ms;
  if (state_ == State::LinuxFunction) {
    // The Linux console's F1 to F5: ESC [ [ A to ESC [ [ E.
    out.push_back(c >= 'A' && c <= 'E' ? extended_key(static_cast<char>(scan::kF1 + (c - 'A')))
                                       : kUnknownKey);
    reset();
  } else if (state_ == State::Csi && parameters_.empty() && c == '[') {
    state_ = State::LinuxFunction;
  } else if (!is_final(c)) {
    if (parameters_.size() < kLongestKept) parameters_ += c;
  } else {
    out.push_back(sequence_key(c));
    reset();
  }
  return out;
}

std::vector<Key> KeyDecoder::flush(long now_ms) {
  if (state_ == State::Idle || now_ms - last_ms_ < kSequenceGapMs) return {};
  const Key key = state_ == State::AfterEsc ? Key(1, kEscChar) : kUnknownKey;
  reset();
  return {key};
}

std::optional<long> KeyDecoder::deadline() const {
  if (state_ == State::Idle) return std::nullopt;
  return last_ms_ + kSequenceGapMs;
}

void KeyDecoder::feed_idle(const Key& key, long now_ms, std::vector<Key>& out) {
  if (is_esc(key)) {
    state_ = State::AfterEsc;
    last_ms_ = now_ms;
    return;
  }
  out.push_back(key);
}

Key KeyDecoder::sequence_key(char final) const {
  if (!plain_parameters(parameters_) || parameters_.size() >= kLongestKept) return kUnknownKey;
  std::optional<Key> key;
  if (state_ == State::Ss3) {
    key = cursor_or_function_key(final);
    if (!key) key = keypad_key(final);
  } else if (final == '~') {
    if (std::optional<int> n = first_parameter(parameters_)) key = tilde_key(*n);
  } else {
    key = cursor_or_function_key(final);
  }
  return key.value_or(kUnknownKey);
}

void KeyDecoder::reset() {
  state_ = State::Idle;
  parameters_.clear();
}

std::vector<Key> decode_terminal_bytes(std::string_view bytes) {
  KeyDecoder decoder;
  std::vector<Key> keys;
  for (char byte : bytes) {
    for (Key& key : decoder.feed(Key(1, byte), 0)) keys.push_back(std::move(key));
  }
  for (Key& key : decoder.flush(KeyDecoder::kSequenceGapMs)) keys.push_back(std::move(key));
  return keys;
}

}  // namespace quorvix
