#include "common/files/lineform.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "common/files/file_error.h"
#include "common/text/numtext.h"

namespace quorvix {
namespace {

constexpr std::size_t kShownFieldLimit = 40;

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_line_end(char c) { return c == '\r' || c == '\n'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Optional sign, digits, optional point and digits; at least one digit.
bool is_number_field(std::string_view field) {
  std::size_t i = 0;
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) ++i;
  std::size_t digits = 0;
  for (; i < field.size() && is_digit(field[i]); ++i) ++digits;
  if (i < field.size() && field[i] == '.') {
    for (++i; i < field.size() && is_digit(field[i]); ++i) ++digits;
  }
  return i == field.size() && digits > 0;
}

}  // namespace

std::string shown_field(std::string_view value) {
  std::string shown = "\"";
  for (std::size_t i = 0; i < value.size() && i < kShownFieldLimit; ++i) {
    unsigned char c = static_cast<unsigned char>(value[i]);
    shown += (c < 0x20 || c == 0x7f) ? '?' : value[i];
  }
  if (value.size() > kShownFieldLimit) shown += "...";
  return shown + "\"";
}

FieldReader::FieldReader(std::string content, std::string source)
    : content_(std::move(content)), source_(std::move(source)) {}

bool FieldReader::at_end() {
  skip_leading();
  return pos_ == content_.size();
}

std::string FieldReader::read_text() {
  skip_leading();
  if (pos_ == content_.size()) fail_at_end();
  field_line_ = line_;
  std::string text = content_[pos_] == '"' ? read_quoted() : read_bare_text();
  consume_separator();
  return text;
}

std::string FieldReader::read_quoted() {
  std::size_t close = content_.find('"', pos_ + 1);
  if (close == std::string::npos) reject_field("a quoted field has no closing quote");
  std::string text = content_.substr(pos_ + 1, close - pos_ - 1);
  for (char c : text) {
    if (c == '\n') ++line_;
  }
  pos_ = close + 1;
  skip_blanks();
  if (pos_ < content_.size() && content_[pos_] != ',' && !at_line_end()) {
    fail("unexpected text after the quoted field " + shown_field(text));
  }
  return text;
}

std::string FieldReader::read_bare_text() {
  std::size_t end = pos_;
  while (end < content_.size() && content_[end] != ',' && !is_line_end(content_[end])) ++end;
  std::size_t last = end;
  while (last > pos_ && is_blank(content_[last - 1])) --last;
  std::string text = content_.substr(pos_, last - pos_);
  pos_ = end;
  return text;
}

float FieldReader::read_number() {
  skip_leading();
  if (pos_ == content_.size()) fail_at_end();
  field_line_ = line_;
  std::size_t end = pos_;
  while (end < content_.size() && content_[end] != ',' && !is_blank(content_[end]) &&
         !is_line_end(content_[end])) {
    ++end;
  }
  std::string_view field(content_.data() + pos_, end - pos_);
  if (!is_number_field(field)) reject_field(shown_field(field) + " is not a number");
  // from_chars takes no plus sign; the validation above allows one.
  std::string_view digits = field.front() == '+' ? field.substr(1) : field;
  float value = 0;
  auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc{} || stop != digits.data() + digits.size()) {
    reject_field(shown_field(field) + " is out of range");
  }
  pos_ = end;
  consume_separator();
  return value;
}

int FieldReader::read_integer() {
  float value = read_number();
  // 2^31 is exact in single precision; INT_MAX is not.
  constexpr float kLimit = 2147483648.0f;
  if (!(value >= -kLimit && value < kLimit)) {
    reject_field("the number " + number_digits(value) + " is too large");
  }
  return static_cast<int>(std::lround(value));
}

void FieldReader::reject_field(const std::string& what) const { fail_at(field_line_, what); }

void FieldReader::skip_leading() {
  while (pos_ < content_.size() && (is_blank(content_[pos_]) || is_line_end(content_[pos_]))) {
    if (content_[pos_] == '\n') ++line_;
    ++pos_;
  }
}

void FieldReader::skip_blanks() {
  while (pos_ < content_.size() && is_blank(content_[pos_])) ++pos_;
}

bool FieldReader::at_line_end() const {
  return pos_ < content_.size() && is_line_end(content_[pos_]);
}

// Blanks, then one comma or one line end (CR LF, LF or CR), if there is one: a
// number field may also end at a blank alone.
void FieldReader::consume_separator() {
  skip_blanks();
  if (pos_ == content_.size()) return;
  char c = content_[pos_];
  if (c == ',') {
    ++pos_;
  } else if (c == '\r') {
    ++pos_;
    if (pos_ < content_.size() && content_[pos_] == '\n') {
      ++pos_;
      ++line_;
    }
  } else if (c == '\n') {
    ++pos_;
    ++line_;
  }
}

void FieldReader::fail(const std::string& what) const { fail_at(line_, what); }

// Named at the line of the last field read: the line of the record cut short.
void FieldReader::fail_at_end() const {
  fail_at(field_line_, "the file ends in the middle of a record");
}

void FieldReader::fail_at(int line, const std::string& what) const {
  throw FormatError(source_ + ", line " + std::to_string(line) + ": " + what);
}

LineWriter& LineWriter::text(std::string_view value) {
  if (value.find('"') != std::string_view::npos) {
    throw std::invalid_argument("a text field cannot hold a double quote: " + shown_field(value));
  }
  separate();
  line_ += '"';
  line_ += value;
  line_ += '"';
  return *this;
}

LineWriter& LineWriter::number(float value) {
  separate();
  line_ += number_digits(value);
  return *this;
}

LineWriter& LineWriter::integer(long value) {
  separate();
  line_ += std::to_string(value);
  return *this;
}

void LineWriter::separate() {
  if (!first_) line_ += ',';
  first_ = false;
}

}  // namespace quorvix
