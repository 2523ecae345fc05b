// A history's lines, read as a stream: only the line at hand and a piece of
// the file are held, however long the file. A UTF-8 byte-order mark before
// the first line is dropped; lines end at LF or CR LF. A file or a line past
// the limits is refused as no history rather than read on.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/files/textfile.h"

namespace quorvix {

class HistoryLines {
 public:
  HistoryLines(PieceReader pieces, std::size_t most_file_bytes, std::size_t most_line_bytes);

  // The next line, without its line end; valid until the next call. Unset
  // at the end. Throws HistoryFileError for a line longer than the limit or
  // a file larger than it, FileError when the file cannot be read.
  std::optional<std::string_view> next();
  // The number (from 1) of the line next() returned last.
  int line() const { return line_; }

 private:
  std::optional<std::string_view> next_line();
  bool read_more();
  [[noreturn]] void refuse_long_line() const;

  PieceReader pieces_;
  std::size_t most_file_bytes_;
  std::size_t most_line_bytes_;
  std::string buffer_;
  std::size_t start_ = 0;    // of the unread part of buffer_
  std::size_t scanned_ = 0;  // buffer_ up to here holds no line end after start_
  std::size_t read_ = 0;     // bytes read from the file
  bool at_end_ = false;
  int line_ = 0;
};

}  // namespace quorvix
