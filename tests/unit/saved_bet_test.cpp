// The saved bet checkbet.zyn: its exact bytes, an atomic replacement, and a
// reader that refuses what no bet of the suite can hold.
#include "common/bets/saved_bet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/files/file_error.h"
#include "tests/support/error_text.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::error_text;
using testing::Scenario;

// A valid bet to start from: system C has 8 numbers and 28 games, and the reader checks both
// against the letter.
const SavedBet kSystemC{.size = 8,
                        .games = 28,
                        .bonus_answer = "",
                        .letter = "C",
                        .numbers = {3, 9, 14, 22, 27, 31, 40, 44}};

TEST(SavedBet, IsWrittenInTheLineFormAndReadBack) {
  Scenario s(Scenario::Start::Empty);
  write_saved_bet(s.suite(), kSystemC);
  // The first line holds size, games and the two texts in quotes, even when one is empty. Then
  // comes one number to a line, and the last line ends in CR LF as well.
  EXPECT_EQ(s.file("checkbet.zyn"),
            "8,28,\"\",\"C\"\r\n3\r\n9\r\n14\r\n22\r\n27\r\n31\r\n40\r\n44\r\n");
  // 49 is the highest number the reader accepts.
  EXPECT_EQ(read_saved_bet(s.suite(), 49), kSystemC);
  SavedBet lower = kSystemC;
  lower.letter = "c";
  lower.bonus_answer = "Y";
  write_saved_bet(s.suite(), lower);
  // The 14 characters are the whole first line with its line end. The lower case letter is kept as
  // it was given.
  EXPECT_EQ(s.file("checkbet.zyn").substr(0, 14), "8,28,\"Y\",\"c\"\r\n");
  EXPECT_EQ(read_saved_bet(s.suite(), 49), lower);
  // The temporary file must not remain once the new bet is in place.
  EXPECT_FALSE(s.exists("checkbet.zyn.tmp"));
}

// On POSIX systems a rename over a file does not ask for write permission on that file, so a
// writer that replaces by renaming has to respect the read-only mark itself. The error must name
// the file, and the old content must survive.
TEST(SavedBet, AReadOnlyFileIsLeftAsItIs) {
  Scenario s(Scenario::Start::Empty);
  s.with_file("checkbet.zyn", "old\r\n");
  std::filesystem::permissions(s.path("checkbet.zyn"), std::filesystem::perms::owner_read);
  EXPECT_NE(error_text([&] { write_saved_bet(s.suite(), kSystemC); }).find("checkbet.zyn"),
            std::string::npos);
  EXPECT_EQ(s.file("checkbet.zyn"), "old\r\n");
}

TEST(SavedBet, WhatNoBetCanHoldIsRefusedWithTheLineAndTheReason) {
  const std::string numbers = "3\r\n9\r\n14\r\n22\r\n27\r\n31\r\n40\r\n44\r\n";
  const struct {
    std::string content;
    std::string message;
  } cases[] = {
      {"8,28,\"\",\"U\"\r\n" + numbers,
       "checkbet.zyn, line 1: the system letter \"U\" names no wheeling system (B to T)"},
      {"6,1,\"\",\"A\"\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n",
       "checkbet.zyn, line 1: the system letter \"A\" names no wheeling system (B to T)"},
      {"9,28,\"\",\"C\"\r\n" + numbers,
       "checkbet.zyn, line 1: system C has 8 numbers and 28 games, not 9 and 28"},
      {"8,27,\"\",\"c\"\r\n" + numbers,
       "checkbet.zyn, line 1: system C has 8 numbers and 28 games, not 8 and 27"},
      {"8,28,\"\",\"C\"\r\n3\r\n9\r\n14\r\n",
       "checkbet.zyn, line 5: the file ends after 3 of its 8 numbers"},
      {"8,28,\"\",\"C\"\r\n3\r\n9\r\n50\r\n22\r\n27\r\n31\r\n40\r\n44\r\n",
       "checkbet.zyn, line 4: the number 50 lies outside 1 to 49"},
      {"8,28,\"\",\"C\"\r\n0\r\n9\r\n14\r\n22\r\n27\r\n31\r\n40\r\n44\r\n",
       "checkbet.zyn, line 2: the number 0 lies outside 1 to 49"},
  };
  for (const auto& c : cases) {
    // Each case gets an empty scenario of its own, so no file is carried over from the one before.
    Scenario s(Scenario::Start::Empty);
    s.with_file("checkbet.zyn", c.content);
    EXPECT_EQ(error_text<FormatError>([&] { read_saved_bet(s.suite(), 49); }), c.message);
  }
  Scenario none(Scenario::Start::Empty);
  // A missing file is an error of another type than a malformed one, so a caller can tell them
  // apart.
  EXPECT_NE(
      error_text<FileNotFound>([&] { read_saved_bet(none.suite(), 49); }).find("checkbet.zyn"),
      std::string::npos);
}

}  // namespace
}  // namespace quorvix
