#include "common/files/textfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "common/files/file_error.h"
#include "tests/support/error_text.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

namespace fs = std::filesystem;
using testing::error_text;
using testing::Scenario;

// An empty temporary folder, removed with the fixture.
class TextFile : public ::testing::Test {
 protected:
  fs::path path(std::string_view relative) const { return folder_.path(relative); }
  void put(std::string_view relative, std::string_view content) {
    folder_.with_file(relative, content);
  }
  bool exists(std::string_view relative) const { return folder_.exists(relative); }
  std::string bytes(std::string_view relative) const { return folder_.file(relative); }

  fs::perms mode(std::string_view relative) const {
    return fs::status(path(relative)).permissions();
  }

 private:
  Scenario folder_{Scenario::Start::Empty};
};

TEST_F(TextFile, ReadsEveryByte) {
  const std::string content("\"A\",5\r\n\0\xff\n", 11);
  put("data.zyn", content);
  EXPECT_EQ(read_file(path("data.zyn")), content);
}

TEST_F(TextFile, MissingFileIsFileNotFoundNamingIt) {
  EXPECT_THROW(read_file(path("gone.zyn")), FileNotFound);
  const std::string message = error_text([&] { read_file(path("gone.zyn")); });
  EXPECT_NE(message.find(path("gone.zyn").string()), std::string::npos) << message;
  EXPECT_NE(message.find(std::strerror(ENOENT)), std::string::npos) << message;
}

TEST_F(TextFile, AFolderIsNotReadable) {
  put("folder/inner.zyn", "x");
  EXPECT_THROW(read_file(path("folder")), FileError);
}

TEST_F(TextFile, ReplaceCreatesOrReplacesWholeAndLeavesNoTemp) {
  replace_file(path("setup.zyn"), "\"A\",\"N\",\"0\",0,0\r\n");
  EXPECT_EQ(bytes("setup.zyn"), "\"A\",\"N\",\"0\",0,0\r\n");
  replace_file(path("setup.zyn"), "1\r\n");
  EXPECT_EQ(bytes("setup.zyn"), "1\r\n");
  EXPECT_FALSE(exists("setup.zyn.tmp"));
}

TEST_F(TextFile, ReplaceRemovesALeftoverTempFirst) {
  put("numbers.zyn", "old\r\n");
  put("tempfile.zyn", "a leftover that is longer than the new content\r\n");
  replace_file(path("numbers.zyn"), "new\r\n", path("tempfile.zyn"));
  EXPECT_EQ(bytes("numbers.zyn"), "new\r\n");
  EXPECT_FALSE(exists("tempfile.zyn"));
}

TEST_F(TextFile, ATargetThatIsAFolderIsRefusedAndKept) {
  put("numbers.zyn/keep.zyn", "kept");
  EXPECT_EQ(error_text([&] { replace_file(path("numbers.zyn"), "new\r\n", path("tempfile.zyn")); }),
            path("numbers.zyn").string() + " is not a regular file (it is a folder)");
  EXPECT_FALSE(exists("tempfile.zyn"));
  EXPECT_EQ(bytes("numbers.zyn/keep.zyn"), "kept");
}

TEST_F(TextFile, ReplaceInAMissingFolderFails) {
  const std::string message = error_text([&] { replace_file(path("b/setup.zyn"), "1\r\n"); });
  EXPECT_NE(message.find(path("b/setup.zyn").string()), std::string::npos) << message;
  EXPECT_NE(message.find(std::strerror(ENOENT)), std::string::npos) << message;
}

TEST_F(TextFile, DefaultTempSitsBesideTheTarget) {
  EXPECT_EQ(temp_path_for(fs::path("x") / "setup.zyn"), fs::path("x") / "setup.zyn.tmp");
}

TEST_F(TextFile, AppendCreatesThenAppends) {
  append_file(path("numbers.zyn"), "one\r\n");
  append_file(path("numbers.zyn"), "two\r\n");
  EXPECT_EQ(bytes("numbers.zyn"), "one\r\ntwo\r\n");
}

TEST_F(TextFile, AppendInAMissingFolderFails) {
  EXPECT_THROW(append_file(path("c/numbers.zyn"), "x"), FileError);
}

// A FIFO is refused at once: an open for reading would wait for a writer.
TEST_F(TextFile, AFifoIsRefusedWithoutWaiting) {
  ASSERT_EQ(::mkfifo(path("numbers.zyn").c_str(), 0644), 0);
  const std::string refused =
      path("numbers.zyn").string() + " is not a regular file (it is a FIFO)";
  EXPECT_EQ(error_text([&] { read_file(path("numbers.zyn")); }), refused);
  EXPECT_EQ(error_text([&] { append_file(path("numbers.zyn"), "x"); }), refused);
  EXPECT_EQ(error_text([&] { replace_file(path("numbers.zyn"), "x", path("tempfile.zyn")); }),
            refused);
  EXPECT_TRUE(fs::is_fifo(path("numbers.zyn")));
  EXPECT_FALSE(exists("tempfile.zyn"));
}

TEST_F(TextFile, AFolderIsNotARegularFile) {
  put("folder/inner.zyn", "x");
  EXPECT_EQ(error_text([&] { read_file(path("folder")); }),
            path("folder").string() + " is not a regular file (it is a folder)");
}

// A file without write permission is read-only, also for root (who could
// write it anyway, and runs these tests): it stays as it is.
TEST_F(TextFile, AReadOnlyFileIsRefusedAndKept) {
  for (fs::perms read_only :
       {fs::perms::owner_read, fs::perms::owner_read | fs::perms::group_read |
                                   fs::perms::others_read | fs::perms::owner_exec}) {
    put("numbers.zyn", "old\r\n");
    fs::permissions(path("numbers.zyn"), read_only);
    const std::string refused =
        path("numbers.zyn").string() + ": may not be written (the file is read-only)";
    EXPECT_EQ(
        error_text([&] { replace_file(path("numbers.zyn"), "new\r\n", path("tempfile.zyn")); }),
        refused);
    EXPECT_EQ(error_text([&] { append_file(path("numbers.zyn"), "new\r\n"); }), refused);
    EXPECT_EQ(bytes("numbers.zyn"), "old\r\n");
    EXPECT_EQ(mode("numbers.zyn"), read_only);
    EXPECT_FALSE(exists("tempfile.zyn"));
    fs::permissions(path("numbers.zyn"), fs::perms::owner_all);
  }
}

TEST_F(TextFile, ReplaceKeepsTheModeOfTheFileReplaced) {
  for (fs::perms kept : {fs::perms::owner_read | fs::perms::owner_write,
                         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                         fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all}) {
    put("setup.zyn", "old\r\n");
    fs::permissions(path("setup.zyn"), kept);
    replace_file(path("setup.zyn"), "new\r\n");
    EXPECT_EQ(bytes("setup.zyn"), "new\r\n");
    EXPECT_EQ(mode("setup.zyn"), kept);
  }
}

// The link stays a link; the file it leads to gets the new content, through a
// temporary file beside it.
TEST_F(TextFile, ReplaceRewritesTheTargetOfALink) {
  put("elsewhere/numbers.zyn", "old\r\n");
  fs::permissions(path("elsewhere/numbers.zyn"), fs::perms::owner_read | fs::perms::owner_write);
  put("a/.keep", "");
  for (const fs::path& link :
       {fs::path("../elsewhere/numbers.zyn"), path("elsewhere/numbers.zyn")}) {
    fs::remove(path("a/numbers.zyn"));
    fs::create_symlink(link, path("a/numbers.zyn"));
    replace_file(path("a/numbers.zyn"), "new " + link.string(), path("a/tempfile.zyn"));
    EXPECT_TRUE(fs::is_symlink(path("a/numbers.zyn")));
    EXPECT_EQ(bytes("elsewhere/numbers.zyn"), "new " + link.string());
    EXPECT_EQ(mode("elsewhere/numbers.zyn"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(exists("a/tempfile.zyn"));
    EXPECT_FALSE(exists("elsewhere/tempfile.zyn"));
  }
  append_file(path("a/numbers.zyn"), "+");
  EXPECT_TRUE(fs::is_symlink(path("a/numbers.zyn")));
  EXPECT_EQ(bytes("elsewhere/numbers.zyn"), "new " + path("elsewhere/numbers.zyn").string() + "+");
}

// For a user other than root the system decides: a file of root's with mode
// 0644 may not be written by anyone else. Run as root, the test checks this
// in a child process that has become the user "nobody".
TEST_F(TextFile, AFileOfAnotherUserIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to become another user";
  put("numbers.zyn", "old\r\n");
  fs::permissions(path(""), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(path("numbers.zyn"),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
  const std::string refused =
      path("numbers.zyn").string() + ": may not be written (" + std::strerror(EACCES) + ")";
  const pid_t child = ::fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    bool as_expected = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
    as_expected =
        as_expected && error_text([&] { replace_file(path("numbers.zyn"), "x"); }) == refused;
    as_expected =
        as_expected && error_text([&] { append_file(path("numbers.zyn"), "x"); }) == refused;
    ::_exit(as_expected ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(bytes("numbers.zyn"), "old\r\n");
}

TEST_F(TextFile, ALinkToAReadOnlyFileIsRefused) {
  put("elsewhere/numbers.zyn", "old\r\n");
  fs::permissions(path("elsewhere/numbers.zyn"), fs::perms::owner_read);
  fs::create_symlink(path("elsewhere/numbers.zyn"), path("numbers.zyn"));
  EXPECT_EQ(error_text([&] { replace_file(path("numbers.zyn"), "new\r\n"); }),
            path("numbers.zyn").string() + ": may not be written (the file is read-only)");
  EXPECT_EQ(bytes("elsewhere/numbers.zyn"), "old\r\n");
}

bool always_whole(const fs::path&) { return true; }

// The temporary file of an interrupted rewrite through a link lies beside the
// link's target: there it is found.
TEST_F(TextFile, RecoveryThroughALinkLooksBesideItsTarget) {
  put("elsewhere/tempfile.zyn", "whole\r\n");
  fs::create_symlink(path("elsewhere/numbers.zyn"), path("numbers.zyn"));
  recover_interrupted_replace(path("numbers.zyn"), path("tempfile.zyn"), always_whole);
  EXPECT_EQ(bytes("elsewhere/numbers.zyn"), "whole\r\n");
  EXPECT_TRUE(fs::is_symlink(path("numbers.zyn")));
  EXPECT_FALSE(exists("elsewhere/tempfile.zyn"));

  put("elsewhere/numbers.zyn.tmp", "cut");
  EXPECT_TRUE(remove_unfinished_replace(path("numbers.zyn"), path("numbers.zyn.tmp")));
  EXPECT_FALSE(exists("elsewhere/numbers.zyn.tmp"));
  EXPECT_EQ(bytes("elsewhere/numbers.zyn"), "whole\r\n");
}

TEST_F(TextFile, ALoopOfLinksIsAFileError) {
  fs::create_symlink(path("two.zyn"), path("one.zyn"));
  fs::create_symlink(path("one.zyn"), path("two.zyn"));
  EXPECT_EQ(error_text([&] { replace_file(path("one.zyn"), "x"); }),
            path("one.zyn").string() + ": cannot be followed (" + std::strerror(ELOOP) + ")");
  EXPECT_THROW(read_file(path("one.zyn")), FileError);
}

// Another program's temporary file (one that deleted its target before the
// rename): recovered only when whole.
struct RecoveryCase {
  const char* name;
  const char* target;  // content before, or null when absent
  const char* temp;
  bool whole;                // what the check says of the temporary file
  const char* target_after;  // null when absent
};

class ReplaceRecovery : public TextFile, public ::testing::WithParamInterface<RecoveryCase> {};

TEST_P(ReplaceRecovery, LeavesOneWholeFileAndNoTemp) {
  const RecoveryCase& c = GetParam();
  if (c.target != nullptr) put("numbers.zyn", c.target);
  if (c.temp != nullptr) put("tempfile.zyn", c.temp);
  recover_interrupted_replace(path("numbers.zyn"), path("tempfile.zyn"),
                              [&](const fs::path&) { return c.whole; });
  EXPECT_FALSE(exists("tempfile.zyn"));
  ASSERT_EQ(exists("numbers.zyn"), c.target_after != nullptr);
  if (c.target_after != nullptr) {
    EXPECT_EQ(bytes("numbers.zyn"), c.target_after);
  }
}

INSTANTIATE_TEST_SUITE_P(
    TextFile, ReplaceRecovery,
    ::testing::Values(RecoveryCase{"WholeTempWithoutTargetBecomesIt", nullptr, "new", true, "new"},
                      RecoveryCase{"CutTempWithoutTargetIsRemoved", nullptr, "ne", false, nullptr},
                      RecoveryCase{"TempBesideTargetIsRemoved", "old", "partial", true, "old"},
                      RecoveryCase{"TargetAloneStays", "old", nullptr, true, "old"},
                      RecoveryCase{"NeitherIsFine", nullptr, nullptr, true, nullptr}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

// The suite's own temporary file is an unfinished write whether or not its
// target is there: it is removed and the target left as it is. Anything but a
// regular file of that name is left alone.
TEST_F(TextFile, AnUnfinishedReplaceIsRemovedWithOrWithoutItsTarget) {
  put("setup.zyn.tmp", "\"A\",\"N\",\"0\",0,4");
  EXPECT_TRUE(remove_unfinished_replace(path("setup.zyn"), path("setup.zyn.tmp")));
  EXPECT_FALSE(exists("setup.zyn.tmp"));
  EXPECT_FALSE(exists("setup.zyn"));

  put("setup.zyn", "old\r\n");
  put("setup.zyn.tmp", "new\r\n");
  EXPECT_TRUE(remove_unfinished_replace(path("setup.zyn"), path("setup.zyn.tmp")));
  EXPECT_FALSE(exists("setup.zyn.tmp"));
  EXPECT_EQ(bytes("setup.zyn"), "old\r\n");

  put("sort.zyn.tmp/inside", "x");
  EXPECT_TRUE(remove_unfinished_replace(path("sort.zyn"), path("sort.zyn.tmp")));
  EXPECT_TRUE(exists("sort.zyn.tmp/inside"));
}

// Thrown by the probe to stop a replacement where a kill would.
struct Killed {};

// The probe calls a replacement makes, counted in a run that is not stopped.
int probe_calls(const fs::path& target, std::string_view content, const fs::path& temp) {
  int calls = 0;
  replace_file(target, content, temp, [&](ReplaceStep, std::size_t) { ++calls; });
  return calls;
}

// A replacement killed after each of its steps (every byte written among
// them), then the next start's clean-up: the old file whole (none for a first
// write) until the rename, the new file whole from it; never a temporary file
// left, never a file cut short.
TEST_F(TextFile, AReplaceKilledAtAnyStepLeavesTheOldFileOrTheNewOne) {
  const std::string old_content = "\"A\",\"N\",\"0\",0,49\r\n";
  const std::string new_content = "\"A\",\"Y\",\"1\",12,45\r\n";
  for (const bool first_write : {true, false}) {
    if (!first_write) put("setupa.zyn", old_content);
    const int calls = probe_calls(path("setupa.zyn"), new_content, path("setupa.zyn.tmp"));
    EXPECT_EQ(calls, static_cast<int>(new_content.size()) + 4);
    for (int killed_at = 0; killed_at < calls; ++killed_at) {
      fs::remove(path("setupa.zyn"));
      if (!first_write) put("setupa.zyn", old_content);
      bool renamed = false;
      int call = 0;
      EXPECT_THROW(replace_file(path("setupa.zyn"), new_content, path("setupa.zyn.tmp"),
                                [&](ReplaceStep step, std::size_t) {
                                  renamed = renamed || step == ReplaceStep::Renamed;
                                  if (call++ == killed_at) throw Killed{};
                                }),
                   Killed);
      EXPECT_TRUE(remove_unfinished_replace(path("setupa.zyn"), path("setupa.zyn.tmp")));
      EXPECT_FALSE(exists("setupa.zyn.tmp")) << killed_at;
      if (renamed) {
        EXPECT_EQ(bytes("setupa.zyn"), new_content) << killed_at;
      } else if (first_write) {
        EXPECT_FALSE(exists("setupa.zyn")) << killed_at;
      } else {
        EXPECT_EQ(bytes("setupa.zyn"), old_content) << killed_at;
      }
    }
  }
}

}  // namespace
}  // namespace quorvix
