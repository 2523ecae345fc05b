/*
 * Writes and reads the small configuration files of a suite folder: the drive letter, the numeric
 * flags and the setup records. The write tests compare the file's exact bytes as well as the value
 * read back, so a change of quoting or line ends shows even when reader and writer still agree.
 * Failures fall into two kinds, FileNotFound for a file that is missing or holds nothing and
 * FormatError for content that breaks the record's rules. File names are matched without regard to
 * case, with the lower-case spelling preferred.
 */
#include "common/files/config.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/files/file_error.h"
#include "tests/support/error_text.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::error_text;
using testing::Scenario;

// GoogleTest builds a new fixture for each test, so a file left by one test is not seen through
// the folder of another.
class Config : public ::testing::Test {
 protected:
  const SuiteDir& suite() const { return folder_.suite(); }
  Scenario folder_{Scenario::Start::Empty};
};

TEST_F(Config, DriveLetterRoundTripsAsOneTextField) {
  // The letter is kept as given, without a change of case, and a blank or empty letter is written
  // and read back like the others.
  for (std::string letter : {"A", "a", "c", " ", ""}) {
    write_drive_letter(suite(), letter);
    EXPECT_EQ(folder_.file("drive.zyn"), "\"" + letter + "\"\r\n");
    EXPECT_EQ(read_drive_letter(suite()), letter);
  }
}

TEST_F(Config, DriveFileSelectsTheDrivesSetupFile) {
  folder_.with_file("drive.zyn", "\"c\"\r\n");
  EXPECT_EQ(read_drive_letter(suite()).setup_file(), "setupc.zyn");
  // A blank drive letter selects the setup file of drive a.
  folder_.with_file("drive.zyn", "\" \"\r\n");
  EXPECT_EQ(read_drive_letter(suite()).setup_file(), "setupa.zyn");
}

TEST_F(Config, FlagsRoundTripAsOneNumber) {
  // Both flag files share one format: a bare number without quotes, ended by a carriage return and
  // a line feed.
  for (std::string_view flag : {kStartFlagFile, kSortFlagFile}) {
    for (int value : {0, 1, 3}) {
      write_flag(suite(), flag, value);
      EXPECT_EQ(folder_.file(flag), std::to_string(value) + "\r\n");
      EXPECT_EQ(read_flag(suite(), flag), value);
    }
  }
}

TEST_F(Config, FlagWrittenByHandIsRead) {
  // Blanks around the number are passed over, and the name asked for in capitals finds the
  // lower-case file.
  folder_.with_file("sort.zyn", "  3 \r\n");
  EXPECT_EQ(read_flag(suite(), "SORT.ZYN"), 3);
}

struct SetupCase {
  GameSetup setup;
  // The file's whole content: text fields stand in quotes, numbers without them, and the line end
  // is part of the comparison.
  std::string line;
};

TEST_F(Config, SetupRecordRoundTripsWithItsExactLine) {
  const std::vector<SetupCase> cases = {
      {{"A", "N", "0", 0, 49}, "\"A\",\"N\",\"0\",0,49\r\n"},
      {{"C", "Y", "1", 152, 49}, "\"C\",\"Y\",\"1\",152,49\r\n"},
      {{"b", "y", "2", 1000, 70}, "\"b\",\"y\",\"2\",1000,70\r\n"},
      {{"", "N", "0", 0, 0}, "\"\",\"N\",\"0\",0,0\r\n"},
  };
  for (const SetupCase& c : cases) {
    // The same record goes to the current setup file and to the file of its own drive, since both
    // hold one format.
    for (const std::string& file : {std::string(kCurrentSetupFile), c.setup.drive.setup_file()}) {
      write_setup(suite(), file, c.setup);
      EXPECT_EQ(folder_.file(file), c.line) << file;
      EXPECT_EQ(read_setup(suite(), file), c.setup) << file;
    }
  }
}

TEST_F(Config, UpperCaseNamesWriteTheLowerCaseFile) {
  write_setup(suite(), "SETUPB.ZYN", {"B", "N", "0", 3, 42});
  EXPECT_EQ(folder_.file("setupb.zyn"), "\"B\",\"N\",\"0\",3,42\r\n");
}

TEST_F(Config, WritesReplaceTheWholeFileAndLeaveNoTemp) {
  // The old content is longer than the new record and has a second line, so a write that did not
  // cut the file off would leave a tail behind. The stale temporary file must neither stop the
  // write nor outlive it.
  folder_.with_file("setup.zyn", "\"C\",\"Y\",\"2\",123456,70\r\n\"extra\"\r\n")
      .with_file("setup.zyn.tmp", "left over by a crash");
  write_setup(suite(), kCurrentSetupFile, {"A", "N", "0", 0, 49});
  EXPECT_EQ(folder_.file("setup.zyn"), "\"A\",\"N\",\"0\",0,49\r\n");
  EXPECT_FALSE(folder_.exists("setup.zyn.tmp"));
}

TEST_F(Config, MissingFilesAreFileNotFound) {
  EXPECT_THROW(read_drive_letter(suite()), FileNotFound);
  EXPECT_THROW(read_flag(suite(), kStartFlagFile), FileNotFound);
  EXPECT_THROW(read_setup(suite(), "setupc.zyn"), FileNotFound);
}

struct BadFileCase {
  const char* file;
  const char* content;
  // The readers return different types, so each is wrapped in a function that drops the result and
  // leaves just the error to look at.
  std::function<void(const SuiteDir&)> read;
  const char* message;
};

TEST_F(Config, MalformedFilesAreFormatErrorsNamingTheFile) {
  const auto read_drive = [](const SuiteDir& s) { read_drive_letter(s); };
  const auto read_current = [](const SuiteDir& s) { read_setup(s, kCurrentSetupFile); };
  const auto read_drive_a = [](const SuiteDir& s) { read_setup(s, "setupa.zyn"); };
  // The first three cases break the field syntax: an unclosed quote, four fields where five are
  // needed, and a quoted number. The others parse but hold a value out of range. The message
  // begins with the file's name and the line of the fault.
  const std::vector<BadFileCase> cases = {
      {"drive.zyn", "\"A\r\n", read_drive,
       "drive.zyn, line 1: a quoted field has no closing quote"},
      {"setup.zyn", "\"A\",\"N\",\"0\",0\r\n", read_current,
       "setup.zyn, line 1: the file ends in the middle of a record"},
      {"setupa.zyn", "\"A\",\"N\",\"0\",\"0\",49\r\n", read_drive_a,
       "setupa.zyn, line 1: the quoted text \"0\" is not a number"},
      // A record no setup writes: the game's highest number lies from 29 to
      // 70, below 29 meaning not set up; one or two bonus numbers, or none.
      {"setupa.zyn", "\"A\",\"N\",\"0\",0,80\r\n", read_drive_a,
       "setupa.zyn, line 1: the highest number 80 lies outside 0 to 70"},
      {"setupa.zyn", "\"A\",\"N\",\"0\",0,-1\r\n", read_drive_a,
       "setupa.zyn, line 1: the highest number -1 lies outside 0 to 70"},
      {"setup.zyn", "\"A\",\"Y\",\"3\",0,49\r\n", read_current,
       "setup.zyn, line 1: the bonus code \"3\" is not \"0\", \"1\" or \"2\""},
      {"setup.zyn", "\"A\",\"N\",\"\",0,49\r\n", read_current,
       "setup.zyn, line 1: the bonus code \"\" is not \"0\", \"1\" or \"2\""},
      {"setup.zyn", "\"A\",\"N\",\"0\",-4,49\r\n", read_current,
       "setup.zyn, line 1: the recorded drawings -4 are below 0"},
  };
  for (const BadFileCase& c : cases) {
    folder_.with_file(c.file, c.content);
    EXPECT_EQ(error_text<FormatError>([&] { c.read(suite()); }), c.message);
  }
}

TEST_F(Config, AGameNotSetUpIsAValidRecord) {
  // 28 and 29 lie on either side of the smallest game that counts as set up, 0 and 70 at the ends
  // of the accepted range. All of them read back unchanged, so a caller has to test for a game
  // that is not set up itself.
  for (int highest : {0, 1, 28, 29, 70}) {
    const GameSetup setup{"A", "N", "0", 0, highest};
    write_setup(suite(), "setupa.zyn", setup);
    EXPECT_EQ(read_setup(suite(), "setupa.zyn"), setup);
  }
}

// A flag is read by the text-to-number rule and rounded: text that does not
// begin with a number is 0.
TEST_F(Config, FlagsFollowTheTextToNumberRule) {
  // Reading stops at the first character that cannot continue the number: "1abc" and "1,2" give 1.
  // "3.5" is rounded to 4, and "1E5" gives 1 rather than 100000.
  const std::vector<std::pair<std::string, int>> cases = {
      {"abc\r\n", 0}, {"1abc\r\n", 1}, {"\"1\"\r\n", 1}, {"3.5\r\n", 4},
      {"-1\r\n", -1}, {"  3 \r\n", 3}, {"1,2\r\n", 1},   {"1E5\r\n", 1}};
  for (const auto& [content, value] : cases) {
    folder_.with_file("start.zyn", content);
    EXPECT_EQ(read_flag(suite(), kStartFlagFile), value) << content;
  }
}

// An empty flag file counts as missing, its message naming the full path.
TEST_F(Config, AFlagFileHoldingNothingIsMissing) {
  // The order must match kFlagFiles, because the loop below pairs reader i with file name i to
  // build the expected message.
  const std::vector<std::function<void()>> reads = {[&] { read_drive_letter(suite()); },
                                                    [&] { read_flag(suite(), kStartFlagFile); },
                                                    [&] { read_flag(suite(), kSortFlagFile); }};
  // Blanks, line ends and the DOS end-of-file character 0x1A do not count as content.
  for (const char* content : {"", "\r\n", " \r\n\r\n", "\x1a"}) {
    for (std::string_view name : kFlagFiles) folder_.with_file(name, content);
    for (std::size_t i = 0; i < reads.size(); ++i) {
      EXPECT_EQ(error_text<FileNotFound>(reads[i]),
                folder_.path(kFlagFiles[i]).string() + ": holds nothing (it counts as missing)");
    }
  }
  // The empty drive letter in quotes is a value: no drive chosen yet.
  folder_.with_file("drive.zyn", "\"\"\r\n");
  EXPECT_EQ(read_drive_letter(suite()), "");
}

TEST_F(Config, AMissingFileIsNamedByItsFullPath) {
  const std::string message = error_text<FileNotFound>([&] { read_flag(suite(), kStartFlagFile); });
  // Only the path and the colon are compared; the reason after them is left open.
  EXPECT_TRUE(message.starts_with(folder_.path("start.zyn").string() + ": ")) << message;
}

// Files copied from old diskettes keep their capitals; a rewrite keeps the name.
TEST_F(Config, FilesNamedInCapitalsAreFoundAndKeepTheirName) {
  folder_.with_file("SETUPA.ZYN", "\"A\",\"N\",\"0\",3,49\r\n")
      .with_file("DRIVE.ZYN", "\"b\"\r\n")
      .with_file("Start.Zyn", "1\r\n");
  EXPECT_EQ(read_setup(suite(), "setupa.zyn"), (GameSetup{"A", "N", "0", 3, 49}));
  EXPECT_EQ(read_drive_letter(suite()), "b");
  EXPECT_EQ(read_flag(suite(), kStartFlagFile), 1);
  // These writes ask for lower-case names while the folder holds the files under other spellings.
  write_setup(suite(), "setupa.zyn", {"A", "Y", "1", 4, 49});
  write_drive_letter(suite(), "C");
  write_flag(suite(), kStartFlagFile, 0);
  EXPECT_EQ(folder_.file("SETUPA.ZYN"), "\"A\",\"Y\",\"1\",4,49\r\n");
  EXPECT_EQ(folder_.file("DRIVE.ZYN"), "\"C\"\r\n");
  EXPECT_EQ(folder_.file("Start.Zyn"), "0\r\n");
  // A rewrite that made a lower-case file would leave two spellings side by side, and the next
  // read would take the new one and ignore the old.
  for (const char* lower : {"setupa.zyn", "drive.zyn", "start.zyn"}) {
    EXPECT_FALSE(folder_.exists(lower)) << lower;
  }
  // A message about what the file holds names it as it is spelled.
  folder_.with_file("SETUPA.ZYN", "\"A\",\"N\",\"7\",3,49\r\n");
  EXPECT_EQ(error_text<FormatError>([&] { read_setup(suite(), "setupa.zyn"); }),
            "SETUPA.ZYN, line 1: the bonus code \"7\" is not \"0\", \"1\" or \"2\"");
}

TEST_F(Config, OfTwoSpellingsTheLowerCaseFileIsUsed) {
  // The two records differ in their drawings, 1 and 2, so the count read back tells which file was
  // used. The folder can hold both names only on a file system that tells capitals from small
  // letters.
  folder_.with_file("SETUP.ZYN", "\"B\",\"N\",\"0\",1,49\r\n")
      .with_file("setup.zyn", "\"A\",\"N\",\"0\",2,49\r\n");
  EXPECT_EQ(read_setup(suite(), kCurrentSetupFile).drawings, 2);
  // Even a name given in capitals goes to the lower-case file when both exist; the other keeps its
  // bytes.
  write_setup(suite(), "SETUP.ZYN", {"A", "N", "0", 3, 49});
  EXPECT_EQ(folder_.file("setup.zyn"), "\"A\",\"N\",\"0\",3,49\r\n");
  EXPECT_EQ(folder_.file("SETUP.ZYN"), "\"B\",\"N\",\"0\",1,49\r\n");
}

}  // namespace
}  // namespace quorvix
