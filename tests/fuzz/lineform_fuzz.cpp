// Feeds arbitrary bytes to the file form readers. Whatever the bytes, a reader
// returns fields or throws FormatError, ends, gives the same read in pieces
// as read whole, and what it returns as text reads back unchanged once written
// by LineWriter.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/files/drawings.h"
#include "common/files/file_error.h"
#include "common/files/lineform.h"

namespace {

using quorvix::DrawingReader;
using quorvix::FieldReader;
using quorvix::FormatError;
using quorvix::LineWriter;

void require(bool condition) {
  if (!condition) std::abort();
}

void check_text_round_trip(const std::string& text) {
  if (text.find('"') != std::string::npos) return;  // not writable as a field
  FieldReader again(LineWriter().text(text).finish(), "fuzz");
  require(again.read_text() == text);
  require(again.at_end());
}

// The bytes of `content` in pieces of `size`, as a file is read.
quorvix::PieceReader pieces_of(const std::string& content, std::size_t size) {
  return [&content, size, at = std::size_t{0}](char* into, std::size_t room) mutable {
    const std::size_t got = std::min({size, room, content.size() - at});
    content.copy(into, got, at);
    at += got;
    return got;
  };
}

// Reads fields as `pattern` says (bit set: text, clear: a number, rounded or
// whole in turn) until the end or a FormatError: what was read, then the
// error's message. Every read consumes input, so the loop is bounded.
std::vector<std::string> read_fields(FieldReader reader, std::size_t limit, std::uint8_t pattern) {
  std::vector<std::string> read;
  for (std::size_t i = 0; i <= limit; ++i) {
    try {
      if (reader.at_end()) return read;
      if (pattern & (1u << (i % 8))) {
        read.push_back(reader.read_text());
        check_text_round_trip(read.back());
      } else if (i % 3 == 0) {
        read.push_back(std::to_string(reader.read_whole()));
      } else {
        read.push_back(std::to_string(reader.read_integer()));
      }
    } catch (const FormatError& error) {
      read.push_back(error.what());
      return read;
    }
  }
  require(false);  // more fields than bytes: the reader did not advance
  return read;
}

// Read whole or in pieces of any size, the content gives the same fields.
void read_fields(const std::string& content, std::uint8_t pattern) {
  const std::vector<std::string> whole =
      read_fields(FieldReader(content, "fuzz"), content.size(), pattern);
  const std::size_t piece = pattern % 7 + 1;
  require(read_fields(FieldReader(pieces_of(content, piece), "fuzz"), content.size(), pattern) ==
          whole);
}

void read_drawings(const std::string& content) {
  DrawingReader reader(content, "fuzz");
  try {
    reader.read_header();
    for (std::size_t i = 0; !reader.at_end(); ++i) {
      require(i <= content.size());
      quorvix::Drawing drawing = reader.read_drawing();
      require(drawing.date.size() == 6);
    }
  } catch (const FormatError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);
  read_fields(content, data[0]);
  read_drawings(content);
  return 0;
}
