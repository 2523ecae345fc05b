// The saved bet checkbet.zyn in the suite directory: the one bet kept for
// CHECK YOUR BETS. Line 1 holds the system size S, the game count G, the
// include-bonus answer of the run (read and ignored) and the system letter as
// typed; then S lines of one selected number each, in selection order:
//   8,28,"","C"
//   3
//   9 ...
// Saving replaces the file whole and atomically, keeping its mode.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/suite_dir.h"

namespace quorvix {

inline constexpr std::string_view kSavedBetFile = "checkbet.zyn";

struct SavedBet {
  int size = 0;              // S
  int games = 0;             // G
  std::string bonus_answer;  // as held at saving time; readers ignore it
  std::string letter;        // "B" to "T" or "b" to "t", as typed
  std::vector<int> numbers;  // SEL(1..S)
  friend bool operator==(const SavedBet&, const SavedBet&) = default;
};

// The file's content, CR LF line ends.
std::string saved_bet_text(const SavedBet& bet);

// Replaces checkbet.zyn. Throws FileError when it cannot (a read-only file,
// one that is not a regular file, a failed write); the old file then stays.
void write_saved_bet(const SuiteDir& suite, const SavedBet& bet);

// Reads checkbet.zyn for a game of highest number `highest`. Throws
// FileNotFound when there is none, FormatError ("checkbet.zyn, line L: ...")
// when a field is malformed, the letter names no wheel system (B to T), the
// size or game count is not that system's, the file ends before its S
// numbers, or a number lies outside 1 to `highest`.
SavedBet read_saved_bet(const SuiteDir& suite, int highest);
// The same for a bet kept in any file (zynmenu check --bet FILE); `source`
// names it in the messages.
SavedBet read_saved_bet_file(const std::filesystem::path& path, const std::string& source,
                             int highest);

}  // namespace quorvix
