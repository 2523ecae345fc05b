#include "common/files/suite_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/files/file_error.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

namespace fs = std::filesystem;
using testing::Scenario;

TEST(SuiteDir, DriveOfALetter) {
  const std::vector<std::pair<std::string, Drive>> cases = {
      {"A", Drive::A},  {"a", Drive::A}, {"B", Drive::B}, {"b", Drive::B},
      {"C", Drive::C},  {"c", Drive::C}, {"", Drive::A},  {" ", Drive::A},
      {"bb", Drive::A}, {"D", Drive::A}, {"1", Drive::A}, {" b", Drive::A}};
  for (const auto& [letter, drive] : cases) {
    EXPECT_EQ(drive_of(letter), drive) << '"' << letter << '"';
  }
  EXPECT_EQ(drive_char(Drive::A), 'a');
  EXPECT_EQ(drive_char(Drive::B), 'b');
  EXPECT_EQ(drive_char(Drive::C), 'c');
}

TEST(SuiteDir, NamesFilesInLowerCaseAndDrivesAsFolders) {
  const SuiteDir suite("/home/u/quorvix");
  const fs::path root("/home/u/quorvix");
  EXPECT_EQ(suite.file("SETUP.ZYN"), root / "setup.zyn");
  EXPECT_EQ(suite.file("Sort.zyn"), root / "sort.zyn");
  EXPECT_EQ(suite.drive_folder("C"), root / "c");
  EXPECT_EQ(suite.drive_folder("x"), root / "a");
  EXPECT_EQ(suite.drive_file("b", "NUMBERS.ZYN"), root / "b" / "numbers.zyn");
  EXPECT_EQ(suite.drive_file("", "tempfile.zyn"), root / "a" / "tempfile.zyn");
  EXPECT_EQ(suite.printouts(), root / "printouts");
}

TEST(SuiteDir, ADriveIsReadyWhenItsFolderExists) {
  Scenario folder(Scenario::Start::Empty);
  folder.with_file("a/numbers.zyn", "").with_file("c", "a file, not a folder");
  const SuiteDir& suite = folder.suite();
  EXPECT_TRUE(suite.drive_ready("A"));
  EXPECT_TRUE(suite.drive_ready("zz"));  // counts as A
  EXPECT_FALSE(suite.drive_ready("b"));
  EXPECT_FALSE(suite.drive_ready("C"));
}

struct RootCase {
  const char* quorvix_home;
  const char* xdg_data_home;
  const char* home;
  const char* root;
};

TEST(SuiteDir, RootFromTheEnvironment) {
  const std::vector<RootCase> cases = {
      {"/q", "/x", "/h", "/q"},
      {nullptr, "/x", "/h", "/x/quorvix"},
      {"", "/x", "/h", "/x/quorvix"},
      {nullptr, nullptr, "/h", "/h/.local/share/quorvix"},
      {nullptr, "", "/h", "/h/.local/share/quorvix"},
  };
  for (const RootCase& c : cases) {
    EXPECT_EQ(suite_root_from(c.quorvix_home, c.xdg_data_home, c.home), fs::path(c.root)) << c.root;
  }
  EXPECT_THROW(suite_root_from(nullptr, nullptr, nullptr), FileError);
  EXPECT_THROW(suite_root_from("", "", ""), FileError);
}

// Installed data in one temporary folder, the suite directory (not yet made)
// inside another.
class SuiteInstall : public ::testing::Test {
 protected:
  SuiteInstall() {
    installed_.with_file("drive.zyn", "\"\"\r\n")
        .with_file("sys1.zyn", "1,2,3\r\n")
        .with_file("a/numbers.zyn", "\"A\",\"N\",\"0\",0,0\r\n")
        .with_file("b/deeper/note.zyn", "deep\r\n")
        .with_file("c/.keep", "");
    fs::create_directories(installed_.path("c"));
  }
  fs::path installed() const { return installed_.path(""); }
  std::string bytes(std::string_view relative) const {
    return user_.file("suite/" + std::string(relative));
  }

  Scenario installed_{Scenario::Start::Empty};
  Scenario user_{Scenario::Start::Empty};
  SuiteDir suite_{user_.path("suite")};
};

TEST_F(SuiteInstall, CopiesEveryFileAndFolderIntoANewSuiteDirectory) {
  install_missing_files(installed(), suite_);
  EXPECT_EQ(bytes("drive.zyn"), "\"\"\r\n");
  EXPECT_EQ(bytes("sys1.zyn"), "1,2,3\r\n");
  EXPECT_EQ(bytes("a/numbers.zyn"), "\"A\",\"N\",\"0\",0,0\r\n");
  EXPECT_EQ(bytes("b/deeper/note.zyn"), "deep\r\n");
  EXPECT_TRUE(fs::is_directory(suite_.drive_folder("C")));
  EXPECT_FALSE(fs::exists(suite_.drive_folder("C") / ".keep"));
}

TEST_F(SuiteInstall, LaterStartsNeverOverwriteAndAddOnlyMissingTopLevelFiles) {
  user_.with_file("suite/drive.zyn", "\"B\"\r\n").with_file("suite/a/numbers.zyn", "mine\r\n");
  install_missing_files(installed(), suite_);
  EXPECT_EQ(bytes("drive.zyn"), "\"B\"\r\n");
  EXPECT_EQ(bytes("a/numbers.zyn"), "mine\r\n");
  EXPECT_EQ(bytes("sys1.zyn"), "1,2,3\r\n");
  // A drive folder the user removed stays removed: that drive is not ready.
  EXPECT_FALSE(suite_.drive_ready("B"));
  EXPECT_FALSE(suite_.drive_ready("C"));
}

TEST_F(SuiteInstall, CopiesOfReadOnlyFilesAreWritable) {
  fs::permissions(installed_.path("sys1.zyn"), fs::perms::owner_read);
  install_missing_files(installed(), suite_);
  const fs::perms perms = fs::status(suite_.file("sys1.zyn")).permissions();
  EXPECT_NE(perms & fs::perms::owner_write, fs::perms::none);
}

TEST_F(SuiteInstall, MissingInstalledDataIsAFileError) {
  EXPECT_THROW(install_missing_files(installed() / "nowhere", suite_), FileError);
}

}  // namespace
}  // namespace quorvix
