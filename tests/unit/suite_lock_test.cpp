#include "common/files/suite_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>

#include "tests/support/error_text.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

namespace fs = std::filesystem;
using testing::error_text;
using testing::Scenario;

// How a child process fares when it asks for the lock.
enum ChildEnd { kLocked = 10, kInUse = 11, kOtherError = 12 };

// In a child process: tries the lock and ends with what happened.
[[noreturn]] void try_lock_and_exit(const SuiteDir& suite) {
  int end = kOtherError;
  try {
    SuiteLock lock(suite);
    end = kLocked;
  } catch (const SuiteInUse&) {
    end = kInUse;
  } catch (...) {
  }
  ::_exit(end);
}

int child_end(pid_t child) {
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

int lock_in_child(const SuiteDir& suite) {
  const pid_t child = ::fork();
  if (child == 0) try_lock_and_exit(suite);
  return child_end(child);
}

class Lock : public ::testing::Test {
 protected:
  Scenario folder_{Scenario::Start::Empty};
  SuiteDir suite_{folder_.path("suite")};
};

TEST_F(Lock, MakesTheSuiteDirectoryAndHoldsItUntilReleased) {
  std::optional<SuiteLock> first;
  first.emplace(suite_);
  EXPECT_TRUE(fs::is_directory(suite_.root()));
  // Two open file descriptions conflict, in one process as in two.
  EXPECT_EQ(error_text<SuiteInUse>([&] { SuiteLock second(suite_); }),
            "Quorvix is already running on " + suite_.root().string() + ": the suite (process " +
                std::to_string(::getpid()) + ") holds its lock; end that one first");
  EXPECT_EQ(lock_in_child(suite_), kInUse);
  first.reset();
  EXPECT_EQ(lock_in_child(suite_), kLocked);
  EXPECT_NO_THROW(SuiteLock again(suite_));
}

// The lock file names its holder, for the message of one who finds it
// taken; a lock file that names none (an older copy's) is another copy.
TEST_F(Lock, NamesItsHolder) {
  {
    SuiteLock import(suite_, "zynmenu import");
    try {
      SuiteLock second(suite_);
      FAIL() << "the lock was taken twice";
    } catch (const SuiteInUse& in_use) {
      EXPECT_EQ(in_use.holder, "zynmenu import (process " + std::to_string(::getpid()) + ")");
      EXPECT_FALSE(in_use.held_by_suite());
    }
  }
  std::ofstream(suite_.root() / ".lock", std::ios::trunc).flush();  // as an older copy leaves it
  const int fd = ::open((suite_.root() / ".lock").c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  EXPECT_EQ(error_text<SuiteInUse>([&] { SuiteLock second(suite_); }),
            "Quorvix is already running on " + suite_.root().string() +
                ": another copy holds its lock; end that one first");
  ::close(fd);
}

TEST_F(Lock, ALockMovesWithItsOwner) {
  SuiteLock first(suite_);
  SuiteLock moved(std::move(first));
  EXPECT_THROW(SuiteLock{suite_}, SuiteInUse);
}

// A copy killed while it runs leaves the lock file behind, not the lock.
TEST_F(Lock, ALockLeftByAKilledProcessNeverBlocks) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ready[0]);
    try {
      SuiteLock lock(suite_);
      (void)!::write(ready[1], "x", 1);
      for (;;) ::pause();  // holds the lock until it is killed
    } catch (...) {
      ::_exit(kOtherError);  // the parent reads no byte and fails
    }
  }
  ::close(ready[1]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);
  EXPECT_THROW(SuiteLock{suite_}, SuiteInUse);
  ::kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(fs::exists(suite_.root() / ".lock"));
  EXPECT_NO_THROW(SuiteLock after(suite_));
}

TEST_F(Lock, AFolderThatCannotBeMadeIsAFileError) {
  folder_.with_file("plain", "x");
  const SuiteDir inside_a_file(folder_.path("plain/suite"));
  EXPECT_THROW(SuiteLock{inside_a_file}, FileError);
}

}  // namespace
}  // namespace quorvix
