/*
 * Checks that a DriveLetter keeps the typed text as it came, while its drive, folder and file
 * names follow one of three drives. A table takes the first test through each accessor; the second
 * covers equality, which goes by the typed text and not by the drive, and the default-constructed
 * value.
 */
#include "common/files/drive_letter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvix {
namespace {

struct LetterCase {
  std::string text;
  Drive drive;
  bool accepted;
};

// A, then B, then C; any other text is A, whatever its case or length.
TEST(DriveLetter, FallsBackToAForAnyOtherText) {
  const std::vector<LetterCase> cases = {
      {"A", Drive::A, true},   {"a", Drive::A, true},   {"B", Drive::B, true},
      {"b", Drive::B, true},   {"C", Drive::C, true},   {"c", Drive::C, true},
      {"", Drive::A, false},   {" ", Drive::A, false},  {"bb", Drive::A, false},
      {"D", Drive::A, false},  {"1", Drive::A, false},  {" b", Drive::A, false},
      {"B ", Drive::A, false}, {"\0", Drive::A, false}, {"ab", Drive::A, false}};
  for (const LetterCase& c : cases) {
    const DriveLetter letter(c.text);
    // The expected letter comes from the expected drive, not from the typed text: for "bb" it is
    // 'a', so upper() must be 'A', folder() "a" and setup_file() "setupa.zyn".
    const char lower = c.drive == Drive::B ? 'b' : c.drive == Drive::C ? 'c' : 'a';
    EXPECT_EQ(letter.drive(), c.drive) << letter;
    EXPECT_EQ(letter.is_accepted(), c.accepted) << letter;
    EXPECT_EQ(letter.text(), c.text) << "kept as typed";
    EXPECT_EQ(letter.upper(), lower - 'a' + 'A') << letter;
    EXPECT_EQ(letter.folder(), std::string(1, lower)) << letter;
    EXPECT_EQ(letter.setup_file(), std::string("setup") + lower + ".zyn") << letter;
    EXPECT_EQ(letter.file("numbers.zyn"), std::string(1, lower) + "/numbers.zyn") << letter;
  }
}

TEST(DriveLetter, ComparesAsTypedAndStartsEmpty) {
  EXPECT_EQ(DriveLetter("b"), DriveLetter(std::string("b")));
  EXPECT_NE(DriveLetter("b"), DriveLetter("B"));  // one drive, but the file keeps the case typed
  EXPECT_TRUE(DriveLetter().empty());
  EXPECT_EQ(DriveLetter().drive(), Drive::A);
}

}  // namespace
}  // namespace quorvix
