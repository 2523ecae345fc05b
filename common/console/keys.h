// Keys as the programs see them: "" when no key is waiting, one character for an
// ordinary key (Enter 13, ESC 27, Backspace 8), and for an extended key the
// character 0 followed by its PC scan code. Plus the notation tests type keys in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvix {

using Key = std::string;

namespace scan {
inline constexpr char kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65,
                      kF8 = 66, kF9 = 67, kF10 = 68;
inline constexpr char kHome = 71, kUp = 72, kPageUp = 73, kLeft = 75, kRight = 77, kEnd = 79,
                      kDown = 80, kPageDown = 81, kInsert = 82, kDelete = 83;
inline constexpr char kF11 = static_cast<char>(133), kF12 = static_cast<char>(134);
}  // namespace scan

inline constexpr char kEnterChar = 13;
inline constexpr char kEscChar = 27;
inline constexpr char kBackspaceChar = 8;

inline Key extended_key(char scan_code) { return Key{'\0', scan_code}; }
inline bool is_extended(const Key& key) { return key.size() == 2 && key[0] == '\0'; }
inline bool is_esc(const Key& key) { return key.size() == 1 && key[0] == kEscChar; }
inline bool is_enter(const Key& key) { return key.size() == 1 && key[0] == kEnterChar; }

inline const Key kUpKey = extended_key(scan::kUp);
inline const Key kDownKey = extended_key(scan::kDown);
// A key the terminal sent as an escape sequence the suite does not know
// (common/console/key_decoder.h): an extended key with scan code 0, which no
// screen takes. Written "<Unknown>" in the key notation.
inline const Key kUnknownKey = extended_key(0);

// The keys the screens tell apart. A key of one character is tested by its
// character; an extended key is never a digit or a letter.
bool is_digit_key(const Key& key);
// One of the characters of `keys` ("YyNn", "012").
bool is_one_of(const Key& key, std::string_view keys);
// The letter `letter` in either case: is_letter_key(key, 'x') for "X" and "x".
bool is_letter_key(const Key& key, char letter);
// "Y" or "y": every other key answers no where a question asks (Y/N).
bool is_yes(const Key& key);
// "N" or "n", where a question tells no apart from the other keys.
bool is_no(const Key& key);
// The lower-case form of a one-character key ('a' for "A" and "a", '7' for
// "7"); '\0' for an extended key or no key.
char lower(const Key& key);

// One entry of a key script: a key, or an idle poll (a read without waiting that
// finds no key; written "<Idle>").
struct ScriptedKey {
  Key key;           // empty for an idle poll
  bool idle = false;
};

// Parses the key notation: plain characters stand for themselves; names in angle
// brackets stand for special keys: <Enter> <Esc> <Bs> <Tab> <Space> <Up> <Down>
// <Left> <Right> <Home> <End> <PgUp> <PgDn> <Ins> <Del> <F1>..<F12> <Unknown>
// <lt> (a literal '<') <Idle>, and <Char:N> for the character with code N.
// Throws std::invalid_argument on an unknown name or an unclosed '<'.
std::vector<ScriptedKey> parse_key_script(std::string_view script);

// The notation of one key, for test messages ("<Down>", "a", "<Char:200>").
std::string key_name(const Key& key);

}  // namespace quorvix
