/*
 * Holds the fixed table of wheeling systems and finds entries in it by letter or key. Lookups
 * compute the index from the letter instead of searching, and the entries handed out are
 * references into the constant table, so callers may keep them for the whole run.
 */
#include "common/bets/systems.h"

#include <array>

namespace quorvix {
namespace {

// Entries must stay in letter order without gaps, because system_of_letter uses the distance from
// 'A' as the index. The full systems list every choice of six from their numbers: 8 numbers give
// 28 games, 10 give 210.
constexpr std::array<WheelSystem, 20> kSystems{{
    {'A', "  STRAIGHT SIX", " FULL SYSTEM - STRAIGHT SIX - 1 GAME -", 6, 1, 0},
    {'B', "  7 NUMBERS - 6/6", " FULL SYSTEM - 7 NUMBERS 6/6 - 7 GAMES -", 7, 7, 1},
    {'C', "  8 NUMBERS - 6/6", " FULL SYSTEM - 8 NUMBERS 6/6 - 28 GAMES -", 8, 28, 2},
    {'D', "  9 NUMBERS - 6/6", " FULL SYSTEM - 9 NUMBERS 6/6 - 84 GAMES -", 9, 84, 3},
    {'E', " 10 NUMBERS - 6/6", " FULL SYSTEM - 10 NUMBERS 6/6 - 210 GAMES -", 10, 210, 4},
    {'F', "   8 NUMBERS - 4/4", " ABBREVIATED SYSTEM - 8 NUMBERS 4/4 - 8 GAMES -", 8, 8, 5},
    // The one description that ends without a dash.
    {'G', "   9 NUMBERS - 4/4", " ABBREVIATED SYSTEM - 9 NUMBERS 4/4 - 12 GAMES ", 9, 12, 6},
    {'H', "  10 NUMBERS - 4/4", " ABBREVIATED SYSTEM - 10 NUMBERS 4/4 - 22 GAMES -", 10, 22, 7},
    {'I', "  11 NUMBERS - 4/4", " ABBREVIATED SYSTEM - 11 NUMBERS 4/4 - 38 GAMES -", 11, 38, 8},
    {'J', "  12 NUMBERS - 4/4", " ABBREVIATED SYSTEM - 12 NUMBERS 4/4 - 42 GAMES -", 12, 42, 9},
    {'K', "  13 NUMBERS - 4/4", " ABBREVIATED SYSTEM - 13 NUMBERS 4/4 - 72 GAMES -", 13, 72, 10},
    {'L', "  14 NUMBERS - 4/4", " ABBREVIATED SYSTEM - 14 NUMBERS 4/4 - 108 GAMES -", 14, 108, 11},
    {'M', "  15 NUMBERS - 4/4", " ABBREVIATED SYSTEM - 15 NUMBERS 4/4 - 154 GAMES -", 15, 154, 12},
    {'N', "   8 NUMBERS - 5/5", " ABBREVIATED SYSTEM - 8 NUMBERS 5/5 - 12 GAMES -", 8, 12, 13},
    {'O', "   9 NUMBERS - 5/5", " ABBREVIATED SYSTEM - 9 NUMBERS 5/5 - 32 GAMES -", 9, 32, 14},
    {'P', "  10 NUMBERS - 5/5", " ABBREVIATED SYSTEM - 10 NUMBERS 5/5 - 50 GAMES -", 10, 50, 15},
    {'Q', "  14 NUMBERS - 4/5", " ABBREVIATED SYSTEM - 14 NUMBERS 4/5 - 40 GAMES -", 14, 40, 16},
    {'R', "  16 NUMBERS - 4/6", " ABBREVIATED SYSTEM - 16 NUMBERS 4/6 - 38 GAMES -", 16, 38, 17},
    {'S', "  18 NUMBERS - 4/6", " ABBREVIATED SYSTEM - 18 NUMBERS 4/6 - 42 GAMES -", 18, 42, 18},
    {'T', "  12 NUMBERS - 5/6", " ABBREVIATED SYSTEM - 12 NUMBERS 5/6 - 42 GAMES -", 12, 42, 19},
}};

}  // namespace

std::string WheelSystem::wheel_file() const {
  // A file number of 0 marks the system without a wheel; 19, for system T, gives "sys19.zyn".
  return straight_six() ? std::string() : "sys" + std::to_string(file_number) + ".zyn";
}

std::span<const WheelSystem> wheel_systems() { return kSystems; }

const WheelSystem* system_of_letter(char letter) {
  // Only a to z are shifted to capitals; other characters stay as they are and meet the range test
  // below. So 'g' becomes 'G' and picks index 6, while 'u' becomes 'U' and yields null.
  const char upper =
      (letter >= 'a' && letter <= 'z') ? static_cast<char>(letter - 'a' + 'A') : letter;
  if (upper < 'A' || upper > 'T') return nullptr;
  return &kSystems[static_cast<std::size_t>(upper - 'A')];
}

const WheelSystem* system_of_key(const Key& key) {
  // An empty key or one of several characters names no system, and the test keeps key[0] within
  // bounds.
  if (key.size() != 1) return nullptr;
  return system_of_letter(key[0]);
}

}  // namespace quorvix
