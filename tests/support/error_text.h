// The message of the error an action throws, for tests of the file layer:
//   EXPECT_EQ(error_text<FormatError>([&] { read_setup(suite, "setup.zyn"); }),
//             "setup.zyn, line 1: ...");
#pragma once

#include <string>

#include "common/files/file_error.h"

namespace quorvix::testing {

// The message of the `Error` that `action` throws, or "no error". Any other
// exception goes on to the test, which fails on it.
template <typename Error = FileError, typename Action>
std::string error_text(Action action) {
  try {
    action();
  } catch (const Error& error) {
    return error.what();
  }
  return "no error";
}

}  // namespace quorvix::testing
