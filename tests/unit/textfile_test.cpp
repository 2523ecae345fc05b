#include "common/files/textfile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "common/files/file_error.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

namespace fs = std::filesystem;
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

  // The message of the FileError `action` throws, or "no error".
  template <typename Action>
  static std::string file_error_of(Action action) {
    try {
      action();
    } catch (const FileError& error) {
      return error.what();
    }
    return "no error";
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
  const std::string message = file_error_of([&] { read_file(path("gone.zyn")); });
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

TEST_F(TextFile, FailedRenameLeavesTargetAndNoTemp) {
  // A file cannot be renamed over a folder that holds something.
  put("numbers.zyn/keep.zyn", "kept");
  const std::string message =
      file_error_of([&] { replace_file(path("numbers.zyn"), "new\r\n", path("tempfile.zyn")); });
  EXPECT_NE(message.find(path("numbers.zyn").string()), std::string::npos) << message;
  EXPECT_NE(message.find(std::strerror(EISDIR)), std::string::npos) << message;
  EXPECT_FALSE(exists("tempfile.zyn"));
  EXPECT_EQ(bytes("numbers.zyn/keep.zyn"), "kept");
}

TEST_F(TextFile, ReplaceInAMissingFolderFails) {
  const std::string message = file_error_of([&] { replace_file(path("b/setup.zyn"), "1\r\n"); });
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

struct RecoveryCase {
  const char* name;
  const char* target;  // content before, or null when absent
  const char* temp;
  const char* target_after;  // null when absent
};

class ReplaceRecovery : public TextFile, public ::testing::WithParamInterface<RecoveryCase> {};

TEST_P(ReplaceRecovery, LeavesOneWholeFileAndNoTemp) {
  const RecoveryCase& c = GetParam();
  if (c.target != nullptr) put("numbers.zyn", c.target);
  if (c.temp != nullptr) put("tempfile.zyn", c.temp);
  recover_interrupted_replace(path("numbers.zyn"), path("tempfile.zyn"));
  EXPECT_FALSE(exists("tempfile.zyn"));
  ASSERT_EQ(exists("numbers.zyn"), c.target_after != nullptr);
  if (c.target_after != nullptr) {
    EXPECT_EQ(bytes("numbers.zyn"), c.target_after);
  }
}

INSTANTIATE_TEST_SUITE_P(
    TextFile, ReplaceRecovery,
    ::testing::Values(RecoveryCase{"TempWithoutTargetBecomesIt", nullptr, "new", "new"},
                      RecoveryCase{"TempBesideTargetIsRemoved", "old", "partial", "old"},
                      RecoveryCase{"TargetAloneStays", "old", nullptr, "old"},
                      RecoveryCase{"NeitherIsFine", nullptr, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvix
