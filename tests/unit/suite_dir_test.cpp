/*
 * Checks how the suite directory is located, how file and drive names become paths inside it, and
 * how installed data is copied into it. The path tests question a SuiteDir on a fixed root or a
 * temporary folder, and suite_root_from gets the environment values as arguments, so the real
 * environment stays untouched. The SuiteInstall tests share a fixture with a source folder and a
 * destination; what the destination holds when install_missing_files is called decides between a
 * full first install and a top-up of top-level files. Some names differ only in case, so a
 * case-sensitive file system is needed.
 */
#include "common/files/suite_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/files/file_error.h"
#include "tests/support/error_text.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

namespace fs = std::filesystem;
using testing::error_text;
using testing::Scenario;

TEST(SuiteDir, NamesFilesInLowerCaseAndDrivesAsFolders) {
  const SuiteDir suite("/home/u/quorvix");
  const fs::path root("/home/u/quorvix");
  EXPECT_EQ(suite.file("SETUP.ZYN"), root / "setup.zyn");
  EXPECT_EQ(suite.file("Sort.zyn"), root / "sort.zyn");
  EXPECT_EQ(suite.drive_folder("C"), root / "c");
  // An unknown drive name is not refused: "x" here and the empty name below both lead to folder a.
  EXPECT_EQ(suite.drive_folder("x"), root / "a");
  EXPECT_EQ(suite.drive_file("b", "NUMBERS.ZYN"), root / "b" / "numbers.zyn");
  EXPECT_EQ(suite.drive_file("", "tempfile.zyn"), root / "a" / "tempfile.zyn");
  EXPECT_EQ(suite.printouts(), root / "printouts");
}

TEST(SuiteDir, ADriveIsReadyWhenItsFolderExists) {
  Scenario folder(Scenario::Start::Empty);
  // Writing a/numbers.zyn also makes folder a, while c becomes a plain file: readiness has to test
  // for a folder, not just for an existing name. Nothing makes b.
  folder.with_file("a/numbers.zyn", "").with_file("c", "a file, not a folder");
  const SuiteDir& suite = folder.suite();
  EXPECT_TRUE(suite.drive_ready("A"));
  EXPECT_TRUE(suite.drive_ready("zz"));  // counts as A
  EXPECT_FALSE(suite.drive_ready("b"));
  EXPECT_FALSE(suite.drive_ready("C"));
}

// The first three fields are the arguments of suite_root_from in order, with null for a variable
// that is not set; root is the path expected from them.
struct RootCase {
  const char* quorvix_home;
  const char* xdg_data_home;
  const char* home;
  const char* root;
};

// The first usable value wins: quorvix_home as it stands, even when relative, then xdg_data_home
// with "quorvix" added, then home with ".local/share/quorvix" added. An empty value is passed over
// like a null one.
TEST(SuiteDir, RootFromTheEnvironment) {
  const std::vector<RootCase> cases = {
      {"/q", "/x", "/h", "/q"},
      {nullptr, "/x", "/h", "/x/quorvix"},
      {"", "/x", "/h", "/x/quorvix"},
      {nullptr, nullptr, "/h", "/h/.local/share/quorvix"},
      {nullptr, "", "/h", "/h/.local/share/quorvix"},
      // Only an absolute XDG_DATA_HOME counts.
      {nullptr, "relative/data", "/h", "/h/.local/share/quorvix"},
      {nullptr, "./x", "/h", "/h/.local/share/quorvix"},
      {"relative", "/x", "/h", "relative"},
  };
  for (const RootCase& c : cases) {
    EXPECT_EQ(suite_root_from(c.quorvix_home, c.xdg_data_home, c.home), fs::path(c.root)) << c.root;
  }
  // With nothing to build on there is no fallback such as the current folder: the call throws, for
  // empty strings as for nulls.
  EXPECT_THROW(suite_root_from(nullptr, nullptr, nullptr), FileError);
  EXPECT_THROW(suite_root_from("", "", ""), FileError);
}

TEST(SuiteDir, FindsFilesAndDriveFoldersWhateverTheCaseOfTheirNames) {
  Scenario folder(Scenario::Start::Empty);
  folder.with_file("SETUPA.ZYN", "")
      .with_file("Sort.Zyn", "")
      .with_file("setup.zyn", "")
      .with_file("SETUP.ZYN", "")
      .with_file("B/NUMBERS.ZYN", "")
      .with_file("c/Numbers.zyn", "")
      .with_file("c/NUMBERS.ZYN", "");
  const SuiteDir& suite = folder.suite();
  const fs::path root = folder.path("");
  EXPECT_EQ(suite.file("setupa.zyn"), root / "SETUPA.ZYN");
  EXPECT_EQ(suite.file("SORT.ZYN"), root / "Sort.Zyn");
  EXPECT_EQ(suite.file("SETUP.ZYN"), root / "setup.zyn") << "the lower-case name first";
  EXPECT_EQ(suite.file("start.zyn"), root / "start.zyn") << "a new file in lower case";
  EXPECT_TRUE(suite.drive_ready("b"));
  EXPECT_EQ(suite.drive_folder("b"), root / "B");
  EXPECT_EQ(suite.drive_file("B", "numbers.zyn"), root / "B" / "NUMBERS.ZYN");
  // No lower-case numbers.zyn exists in c, so byte order decides: the names first differ at their
  // second letter, and "U" (0x55) comes before "u" (0x75).
  EXPECT_EQ(suite.drive_file("c", "numbers.zyn"), root / "c" / "NUMBERS.ZYN")
      << "of two other spellings, the first in byte order";
  // The folder keeps the spelling found on disk, B, while the file that does not exist yet gets a
  // lower-case name.
  EXPECT_EQ(suite.drive_file("b", "tempfile.zyn"), root / "B" / "tempfile.zyn");
}

TEST(SuiteDir, ADriveNotReadyIsNamedInCapitals) {
  Scenario folder(Scenario::Start::Empty);
  EXPECT_EQ(error_text<DriveNotReady>([&] { folder.suite().require_drive("b"); }),
            "drive B is not ready: " + folder.path("b").string() + " is missing");
  // The .keep file only serves to bring folder b into being, which is all require_drive asks for.
  folder.with_file("b/.keep", "");
  EXPECT_NO_THROW(folder.suite().require_drive("b"));
}

// Installed data in one temporary folder, the suite directory (not yet made)
// inside another.
class SuiteInstall : public ::testing::Test {
 protected:
  SuiteInstall() {
    // The contents differ from file to file, so a copy shows which source it came from. Folder c
    // holds nothing but .keep, to test a drive folder without data.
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
  // Members are initialised in the order of declaration, and this one takes its path from user_,
  // so it must stay below it.
  SuiteDir suite_{user_.path("suite")};
};

TEST_F(SuiteInstall, CopiesEveryFileAndFolderIntoANewSuiteDirectory) {
  install_missing_files(installed(), suite_);
  EXPECT_EQ(bytes("drive.zyn"), "\"\"\r\n");
  EXPECT_EQ(bytes("sys1.zyn"), "1,2,3\r\n");
  EXPECT_EQ(bytes("a/numbers.zyn"), "\"A\",\"N\",\"0\",0,0\r\n");
  EXPECT_EQ(bytes("b/deeper/note.zyn"), "deep\r\n");
  // Folder c is installed although it has no data; its .keep placeholder is not copied along.
  EXPECT_TRUE(fs::is_directory(suite_.drive_folder("C")));
  EXPECT_FALSE(fs::exists(suite_.drive_folder("C") / ".keep"));
}

TEST_F(SuiteInstall, LaterStartsNeverOverwriteAndAddOnlyMissingTopLevelFiles) {
  // These two files make this a later start: of the installed top-level files only sys1.zyn is
  // missing, and it alone is added.
  user_.with_file("suite/drive.zyn", "\"B\"\r\n").with_file("suite/a/numbers.zyn", "mine\r\n");
  install_missing_files(installed(), suite_);
  EXPECT_EQ(bytes("drive.zyn"), "\"B\"\r\n");
  EXPECT_EQ(bytes("a/numbers.zyn"), "mine\r\n");
  EXPECT_EQ(bytes("sys1.zyn"), "1,2,3\r\n");
  // A drive folder the user removed stays removed: that drive is not ready.
  EXPECT_FALSE(suite_.drive_ready("B"));
  EXPECT_FALSE(suite_.drive_ready("C"));
}

// A suite directory made by hand, or one QUORVIX_HOME names before the suite
// ever ran, holds none of the suite's files: everything is installed.
TEST_F(SuiteInstall, AnEmptySuiteDirectoryIsAFirstStart) {
  // The empty string is the round without a stray file. The other names are not files of the
  // suite, so they must not turn a first start into a later one; .lock, for one, is left behind by
  // SuiteLock.
  for (const char* stray : {"", "printouts/old.txt", ".lock", "notes.txt"}) {
    // Each round starts afresh, or the files installed by the round before would make it a later
    // start.
    fs::remove_all(suite_.root());
    fs::create_directories(suite_.root());
    if (*stray != '\0') user_.with_file("suite/" + std::string(stray), "x");
    install_missing_files(installed(), suite_);
    EXPECT_EQ(bytes("drive.zyn"), "\"\"\r\n") << stray;
    EXPECT_EQ(bytes("a/numbers.zyn"), "\"A\",\"N\",\"0\",0,0\r\n") << stray;
    EXPECT_EQ(bytes("b/deeper/note.zyn"), "deep\r\n") << stray;
    EXPECT_TRUE(suite_.drive_ready("C")) << stray;
  }
}

// Files copied from an old diskette in capitals are the suite's files: the
// directory is not empty, and no second, lower-case copy is installed.
TEST_F(SuiteInstall, FilesInCapitalsCountAsThere) {
  user_.with_file("suite/DRIVE.ZYN", "\"B\"\r\n");
  install_missing_files(installed(), suite_);
  EXPECT_FALSE(fs::exists(suite_.root() / "drive.zyn"));
  EXPECT_EQ(suite_.file("drive.zyn"), suite_.root() / "DRIVE.ZYN");
  EXPECT_EQ(bytes("sys1.zyn"), "1,2,3\r\n");
  EXPECT_FALSE(suite_.drive_ready("A")) << "not a first start: no drive folder is added";
}

// A flag file that holds nothing counts as missing and is installed again,
// through the rewrite that keeps its mode; other empty files are the user's.
TEST_F(SuiteInstall, AnEmptyFlagFileIsInstalledAgain) {
  installed_.with_file("start.zyn", "0\r\n").with_file("setup.zyn", "\"\",\"N\",\"0\",0,0\r\n");
  // drive.zyn has no bytes and START.ZYN only a blank, a line end and the byte 0x1a; both count as
  // holding nothing. setup.zyn and sys1.zyn are just as empty but must stay so.
  user_.with_file("suite/drive.zyn", "")
      .with_file("suite/START.ZYN", " \r\n\x1a")
      .with_file("suite/setup.zyn", "")
      .with_file("suite/sys1.zyn", "");
  // A mode set on purpose, so that the check after the install can tell a rewrite that keeps it
  // from one that does not.
  fs::permissions(suite_.root() / "drive.zyn", fs::perms::owner_read | fs::perms::owner_write);
  install_missing_files(installed(), suite_);
  EXPECT_EQ(bytes("drive.zyn"), "\"\"\r\n");
  EXPECT_EQ(fs::status(suite_.root() / "drive.zyn").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  // The new content goes into the file under the user's spelling, and no start.zyn appears beside
  // it.
  EXPECT_EQ(bytes("START.ZYN"), "0\r\n");
  EXPECT_FALSE(fs::exists(suite_.root() / "start.zyn"));
  EXPECT_EQ(bytes("setup.zyn"), "");
  EXPECT_EQ(bytes("sys1.zyn"), "");
}

TEST_F(SuiteInstall, CopiesOfReadOnlyFilesAreWritable) {
  // A copy that took over this mode would be read-only, and replace_file and append_file refuse
  // such files, so the suite could not update its own data.
  fs::permissions(installed_.path("sys1.zyn"), fs::perms::owner_read);
  install_missing_files(installed(), suite_);
  const fs::perms perms = fs::status(suite_.file("sys1.zyn")).permissions();
  EXPECT_NE(perms & fs::perms::owner_write, fs::perms::none);
}

TEST_F(SuiteInstall, MissingInstalledDataIsAFileError) {
  // A source folder that does not exist is reported, not taken for one with nothing to install.
  EXPECT_THROW(install_missing_files(installed() / "nowhere", suite_), FileError);
}

}  // namespace
}  // namespace quorvix
