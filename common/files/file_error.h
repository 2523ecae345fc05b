// The small error vocabulary of the file layer. Every failure to read or write
// a file of the suite is a FileError whose message names the file and says
// what went wrong, ready to be shown to the user.
#pragma once

#include <stdexcept>
#include <string>

namespace quorvix {

struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The file is not there (or its drive folder is missing).
struct FileNotFound : FileError {
  using FileError::FileError;
};

// The folder of a data drive is missing: the drive is not ready.
struct DriveNotReady : FileError {
  using FileError::FileError;
};

// The file is there but does not hold what its format says: a malformed field,
// an unterminated quote, a missing header, a record cut short.
struct FormatError : FileError {
  using FileError::FileError;
};

}  // namespace quorvix
