/*
 * Translates between the key notation and keys in both directions through one table:
 * parse_key_script() cuts a script into characters and bracketed names, parse_name() looks the
 * names up, and key_name() searches the same table by key. Idle, F11, F12 and Unknown stand
 * outside the table, so each has its own line in both directions. The tests at the end check the
 * length first, which keeps an extended key from matching by its bytes.
 */
#include "common/console/keys.h"

#include <array>
#include <charconv>
#include <stdexcept>

namespace quorvix {
namespace {

char lower_char(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// "<" name ">".
std::string bracketed(std::string_view name) {
  std::string text(1, '<');
  text.append(name);
  text.push_back('>');
  return text;
}

struct NamedKey {
  std::string_view name;
  Key key;
};

const std::array<NamedKey, 26>& named_keys() {
  // The size must match the number of entries: a spare one would have an empty name and make "<>"
  // parse as an empty key.
  static const std::array<NamedKey, 26> keys{{
      {"Enter", Key(1, kEnterChar)},      {"Esc", Key(1, kEscChar)},
      {"Bs", Key(1, kBackspaceChar)},     {"Tab", Key(1, '\t')},
      {"Space", Key(1, ' ')},             {"lt", Key(1, '<')},
      {"Up", extended_key(scan::kUp)},    {"Down", extended_key(scan::kDown)},
      {"Left", extended_key(scan::kLeft)}, {"Right", extended_key(scan::kRight)},
      {"Home", extended_key(scan::kHome)}, {"End", extended_key(scan::kEnd)},
      {"PgUp", extended_key(scan::kPageUp)}, {"PgDn", extended_key(scan::kPageDown)},
      {"Ins", extended_key(scan::kInsert)}, {"Del", extended_key(scan::kDelete)},
      {"F1", extended_key(scan::kF1)},    {"F2", extended_key(scan::kF2)},
      {"F3", extended_key(scan::kF3)},    {"F4", extended_key(scan::kF4)},
      {"F5", extended_key(scan::kF5)},    {"F6", extended_key(scan::kF6)},
      {"F7", extended_key(scan::kF7)},    {"F8", extended_key(scan::kF8)},
      {"F9", extended_key(scan::kF9)},    {"F10", extended_key(scan::kF10)},
  }};
  return keys;
}

ScriptedKey parse_name(std::string_view name) {
  if (name == "Idle") return ScriptedKey{Key{}, true};
  if (name == "F11") return ScriptedKey{extended_key(scan::kF11)};
  if (name == "F12") return ScriptedKey{extended_key(scan::kF12)};
  if (name == "Unknown") return ScriptedKey{kUnknownKey};
  for (const NamedKey& named : named_keys()) {
    if (named.name == name) return ScriptedKey{named.key};
  }
  constexpr std::string_view kCharPrefix = "Char:";
  if (name.starts_with(kCharPrefix)) {
    std::string_view digits = name.substr(kCharPrefix.size());
    int code = -1;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
    // The whole rest must be a number from 0 to 255: "Char:65" gives "A", while "Char:",
    // "Char:65x" and "Char:256" reach the throw below.
    if (error == std::errc{} && end == digits.data() + digits.size() && code >= 0 && code <= 255) {
      return ScriptedKey{Key(1, static_cast<char>(code))};
    }
  }
  throw std::invalid_argument(std::string("unknown key name ").append(bracketed(name)));
}

}  // namespace

std::vector<ScriptedKey> parse_key_script(std::string_view script) {
  std::vector<ScriptedKey> keys;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] != '<') {
      keys.push_back(ScriptedKey{Key(1, script[i])});
      continue;
    }
    std::size_t close = script.find('>', i + 1);
    if (close == std::string_view::npos) {
      throw std::invalid_argument(std::string("unclosed '<' in key script: ").append(script));
    }
    keys.push_back(parse_name(script.substr(i + 1, close - i - 1)));
    // In "a<Up>b", i is 1 and close is 4; the name is the two characters from 2, and the loop's
    // own step goes on to "b" at 5.
    i = close;
  }
  return keys;
}

std::string key_name(const Key& key) {
  if (key.empty()) return "<Idle>";
  if (key == Key(1, '<')) return "<lt>";
  if (key == extended_key(scan::kF11)) return "<F11>";
  if (key == extended_key(scan::kF12)) return "<F12>";
  if (key == kUnknownKey) return "<Unknown>";
  for (const NamedKey& named : named_keys()) {
    // A blank is skipped here so that it comes out as itself below, like other printable
    // characters.
    if (named.key == key && named.name != "Space") return bracketed(named.name);
  }
  if (key.size() == 1) {
    // Unsigned first, or byte 200 would be written as -56 where char is signed.
    unsigned char c = static_cast<unsigned char>(key[0]);
    if (c >= 32 && c < 127) return key;
    return bracketed("Char:" + std::to_string(c));
  }
  // Reached only by keys that are neither empty nor one character long, so key[1] exists.
  return bracketed("Scan:" + std::to_string(static_cast<unsigned char>(key[1])));
}

bool is_digit_key(const Key& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

bool is_one_of(const Key& key, std::string_view keys) {
  return key.size() == 1 && keys.find(key[0]) != std::string_view::npos;
}

char lower(const Key& key) { return key.size() == 1 ? lower_char(key[0]) : '\0'; }

bool is_letter_key(const Key& key, char letter) {
  // Without the length test an extended key, for which lower() gives 0, would match a letter of 0.
  return key.size() == 1 && lower(key) == lower_char(letter);
}

bool is_yes(const Key& key) { return is_letter_key(key, 'y'); }
bool is_no(const Key& key) { return is_letter_key(key, 'n'); }

}  // namespace quorvix
