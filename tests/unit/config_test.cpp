#include "common/files/config.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/files/file_error.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::Scenario;

class Config : public ::testing::Test {
 protected:
  const SuiteDir& suite() const { return folder_.suite(); }
  Scenario folder_{Scenario::Start::Empty};
};

TEST(ConfigNames, PerDriveSetupFile) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"A", "setupa.zyn"},  {"a", "setupa.zyn"}, {"B", "setupb.zyn"}, {"b", "setupb.zyn"},
      {"C", "setupc.zyn"},  {"c", "setupc.zyn"}, {"", "setupa.zyn"},  {" ", "setupa.zyn"},
      {"bb", "setupa.zyn"}, {"D", "setupa.zyn"}};
  for (const auto& [letter, file] : cases) {
    EXPECT_EQ(setup_file_for_drive(letter), file) << '"' << letter << '"';
  }
}

TEST_F(Config, DriveLetterRoundTripsAsOneTextField) {
  for (std::string letter : {"A", "a", "c", " ", ""}) {
    write_drive_letter(suite(), letter);
    EXPECT_EQ(folder_.file("drive.zyn"), "\"" + letter + "\"\r\n");
    EXPECT_EQ(read_drive_letter(suite()), letter);
  }
}

TEST_F(Config, DriveFileSelectsTheDrivesSetupFile) {
  folder_.with_file("drive.zyn", "\"c\"\r\n");
  EXPECT_EQ(setup_file_for_drive(read_drive_letter(suite())), "setupc.zyn");
  folder_.with_file("drive.zyn", "\" \"\r\n");
  EXPECT_EQ(setup_file_for_drive(read_drive_letter(suite())), "setupa.zyn");
}

TEST_F(Config, FlagsRoundTripAsOneNumber) {
  for (std::string_view flag : {kStartFlagFile, kSortFlagFile}) {
    for (int value : {0, 1, 3}) {
      write_flag(suite(), flag, value);
      EXPECT_EQ(folder_.file(flag), std::to_string(value) + "\r\n");
      EXPECT_EQ(read_flag(suite(), flag), value);
    }
  }
}

TEST_F(Config, FlagWrittenByHandIsRead) {
  folder_.with_file("sort.zyn", "  3 \r\n");
  EXPECT_EQ(read_flag(suite(), "SORT.ZYN"), 3);
}

struct SetupCase {
  GameSetup setup;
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
    for (const std::string& file :
         {std::string(kCurrentSetupFile), setup_file_for_drive(c.setup.drive)}) {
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
  std::function<void(const SuiteDir&)> read;
  const char* message;
};

TEST_F(Config, MalformedFilesAreFormatErrorsNamingTheFile) {
  const auto read_start = [](const SuiteDir& s) { read_flag(s, kStartFlagFile); };
  const auto read_sort = [](const SuiteDir& s) { read_flag(s, kSortFlagFile); };
  const auto read_drive = [](const SuiteDir& s) { read_drive_letter(s); };
  const auto read_current = [](const SuiteDir& s) { read_setup(s, kCurrentSetupFile); };
  const auto read_drive_a = [](const SuiteDir& s) { read_setup(s, "setupa.zyn"); };
  const std::vector<BadFileCase> cases = {
      {"start.zyn", "x\r\n", read_start, "start.zyn, line 1: \"x\" is not a number"},
      {"sort.zyn", "", read_sort, "sort.zyn, line 1: the file ends in the middle of a record"},
      {"drive.zyn", "\"A\r\n", read_drive,
       "drive.zyn, line 1: a quoted field has no closing quote"},
      {"setup.zyn", "\"A\",\"N\",\"0\",0\r\n", read_current,
       "setup.zyn, line 1: the file ends in the middle of a record"},
      {"setupa.zyn", "\"A\",\"N\",\"0\",\"0\",49\r\n", read_drive_a,
       "setupa.zyn, line 1: \"\"0\"\" is not a number"},
  };
  for (const BadFileCase& c : cases) {
    folder_.with_file(c.file, c.content);
    try {
      c.read(suite());
      ADD_FAILURE() << c.file << ": no error";
    } catch (const FormatError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace quorvix
