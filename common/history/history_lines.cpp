/*
 * Cuts a stream of file pieces into lines through one buffer. next() asks next_line(), which looks
 * for a line end and calls read_more() when the buffer holds none. The line handed out is a view
 * into that buffer, and a refill erases the bytes behind it, so a caller copies what it needs to
 * keep.
 */
#include "common/history/history_lines.h"

#include <algorithm>
#include <string>

#include "common/history/history_problems.h"

namespace quorvix {
namespace {

constexpr std::size_t kPieceBytes = std::size_t{64} << 10;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

HistoryLines::HistoryLines(PieceReader pieces, std::size_t most_file_bytes,
                           std::size_t most_line_bytes)
    : pieces_(std::move(pieces)),
      most_file_bytes_(most_file_bytes),
      most_line_bytes_(most_line_bytes) {}

bool HistoryLines::read_more() {
  if (at_end_) return false;
  // What was returned is done with: keep only the unread part.
  buffer_.erase(0, start_);
  // An offset into buffer_, so it moves back with the erased bytes; it is never below start_ here.
  scanned_ -= start_;
  start_ = 0;
  const std::size_t old_size = buffer_.size();
  buffer_.resize(old_size + kPieceBytes);
  const std::size_t got = pieces_(buffer_.data() + old_size, kPieceBytes);
  buffer_.resize(old_size + got);
  // A read of zero bytes is the end of the file; at_end_ stops further calls of the reader.
  if (got == 0) {
    at_end_ = true;
    return false;
  }
  read_ += got;
  if (read_ > most_file_bytes_) {
    throw HistoryFileError({line_ + 1, "the file is larger than " +
                                           grouped_digits(most_file_bytes_) +
                                           " bytes, the most one import reads; split it into "
                                           "smaller files and import them one after another"});
  }
  return true;
}

void HistoryLines::refuse_long_line() const {
  throw HistoryFileError({line_ + 1, "the line is longer than " + grouped_digits(most_line_bytes_) +
                                         " bytes: the file is no drawing history (a row of "
                                         "one is a few dozen bytes)"});
}

std::optional<std::string_view> HistoryLines::next() {
  std::optional<std::string_view> line = next_line();
  // next_line() has already measured the line, so the mark's three bytes count towards the line
  // limit.
  if (line && line_ == 1 && line->starts_with(kByteOrderMark)) {
    line->remove_prefix(kByteOrderMark.size());
  }
  return line;
}

std::optional<std::string_view> HistoryLines::next_line() {
  for (;;) {
    const std::size_t end = buffer_.find('\n', scanned_);
    if (end != std::string::npos) {
      std::string_view line(buffer_.data() + start_, end - start_);
      if (line.ends_with('\r')) line.remove_suffix(1);
      // A long line can arrive whole in one piece, without passing the check below.
      if (line.size() > most_line_bytes_) refuse_long_line();
      start_ = end + 1;
      scanned_ = start_;
      ++line_;
      return line;
    }
    scanned_ = buffer_.size();
    // The spare byte is for a CR whose LF is not read yet: with a limit of 100, 101 unread bytes
    // go on and 102 are refused. This also bounds how far the buffer grows.
    if (buffer_.size() - start_ > most_line_bytes_ + 1) refuse_long_line();
    if (read_more()) continue;
    // A text that ends in a line end has no empty line after it.
    if (start_ == buffer_.size()) return std::nullopt;
    // The last line, without a line end.
    std::string_view line(buffer_.data() + start_, buffer_.size() - start_);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.size() > most_line_bytes_) refuse_long_line();
    start_ = buffer_.size();
    scanned_ = start_;
    ++line_;
    return line;
  }
}

}  // namespace quorvix
