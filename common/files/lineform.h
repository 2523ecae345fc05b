// The suite's file form. A file is a stream of fields: blanks, carriage returns
// and line feeds before a field are skipped; a field in double quotes is text
// up to the next double quote; otherwise a text field ends at a comma or a line
// end and a number field at a blank, comma or line end; the separator after a
// field is consumed. A record is simply the next N fields: line ends are only
// separators. The first Ctrl-Z (byte 0x1A, the end-of-file mark of files
// copied from the suite's old home) ends the content. Lines are written as
// fields joined by commas, text in double quotes, numbers in plain decimal,
// ended by CR LF.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/files/textfile.h"

namespace quorvix {

// The content up to its first Ctrl-Z (all of it when it holds none).
std::string before_end_mark(std::string content);

class FieldReader {
 public:
  // `source` names the file in error messages.
  FieldReader(std::string content, std::string source);
  // Reads the content in pieces as it goes, so a long file is never held whole.
  FieldReader(PieceReader pieces, std::string source);

  // True when nothing but blanks, carriage returns and line feeds remains.
  bool at_end();
  // The next field as text. Throws FormatError at the end of the content and
  // on an unterminated quote or text run on after a closing quote.
  std::string read_text();
  // The next field as a number: optional sign, digits, optional point and
  // digits. Throws FormatError at the end and on any other field.
  float read_number();
  // read_number() that must be a whole number (rounded as the suite rounds:
  // to the nearest, halves away from zero). Throws FormatError when the value
  // lies outside the range of int.
  int read_integer();
  // The next field as a whole number, exactly: optional sign and digits,
  // optionally a point followed by zeros only. Nothing is rounded: "3.5" is a
  // FormatError, as is a number outside the range of int.
  int read_whole();

  // The line (from 1) the reader stands on, for messages.
  int line() const { return line_; }
  // The line on which the last field read began.
  int field_line() const { return field_line_; }
  const std::string& source() const { return source_; }
  // Throws FormatError "<source>, line <n>: <what>", n being the line on which
  // the last field read began: for checks a caller makes on a field's value.
  [[noreturn]] void reject_field(const std::string& what) const;
  // Throws FormatError "<source>, line <line>: <what>".
  [[noreturn]] void reject_line(int line, const std::string& what) const;

 private:
  // Whether byte `at` of the buffer exists, reading more of the file while it
  // does not and the file has more.
  bool has(std::size_t at) { return at < buffer_.size() || fill_to(at); }
  bool fill_to(std::size_t at);
  void skip_leading();
  void skip_blanks();
  void consume_separator();
  bool at_line_end();
  std::string read_quoted();
  std::string read_bare_text();
  std::string read_number_field();
  [[noreturn]] void fail(const std::string& what) const;
  [[noreturn]] void fail_at_end() const;

  PieceReader pieces_;  // empty once every byte is in buffer_
  std::string buffer_;
  std::size_t pos_ = 0;
  std::string source_;
  int line_ = 1;
  int field_line_ = 1;
};

// A field's value as error messages show it: in double quotes, control
// characters as '?', cut short after a few dozen characters. Text read from a
// file never reaches the screen raw.
std::string shown_field(std::string_view value);

// Builds one line of the file form.
class LineWriter {
 public:
  // Throws std::invalid_argument for text holding a double quote, which the
  // form cannot carry.
  LineWriter& text(std::string_view value);
  LineWriter& number(float value);
  // A whole number in plain decimal: every count and number of the suite's
  // files, exact at any size (never the exponent form a float may take).
  LineWriter& integer(long value);
  // The line with its CR LF.
  std::string finish() const { return line_ + "\r\n"; }

 private:
  void separate();
  std::string line_;
  bool first_ = true;
};

}  // namespace quorvix
