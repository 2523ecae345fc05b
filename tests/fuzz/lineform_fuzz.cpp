// Feeds arbitrary bytes to the file form readers. Whatever the bytes, a reader
// returns fields or throws FormatError, ends, and what it returns as text
// reads back unchanged once written by LineWriter.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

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

// Reads fields as `pattern` says (bit set: text, clear: whole number) until
// the end or a FormatError. Every read consumes input, so the loop is bounded.
void read_fields(const std::string& content, std::uint8_t pattern) {
  FieldReader reader(content, "fuzz");
  for (std::size_t i = 0; i <= content.size(); ++i) {
    try {
      if (reader.at_end()) return;
      if (pattern & (1u << (i % 8))) {
        check_text_round_trip(reader.read_text());
      } else {
        reader.read_integer();
      }
    } catch (const FormatError&) {
      return;
    }
  }
  require(false);  // more fields than bytes: the reader did not advance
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
