#include "common/files/lineform.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "common/files/file_error.h"
#include "common/text/numtext.h"

namespace quorvix {
namespace {

constexpr std::size_t kShownFieldLimit = 40;
// The size of the pieces a file is read in; the bytes already read are let
// go once this many lie before the next field.
constexpr std::size_t kPieceSize = 65536;
constexpr char kEndOfFileMark = '\x1a';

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

// A number field read as a whole number, in one pass.
struct WholeField {
  enum class Kind { Whole, NotANumber, NotWhole, TooLarge };
  Kind kind = Kind::NotANumber;
  int value = 0;
};

// Optional sign and digits, optionally a point and digits that must all be 0.
WholeField parse_whole(std::string_view field) {
  constexpr long long kBeyondInt = 2147483648LL;  // -2^31 is the one value this large
  std::size_t i = 0;
  const bool negative = i < field.size() && field[i] == '-';
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) ++i;
  long long value = 0;
  std::size_t digits = 0;
  for (; i < field.size() && is_digit(field[i]); ++i, ++digits) {
    value = std::min(value * 10 + (field[i] - '0'), kBeyondInt + 1);
  }
  bool fraction = false;
  if (i < field.size() && field[i] == '.') {
    for (++i; i < field.size() && is_digit(field[i]); ++i, ++digits) fraction |= field[i] != '0';
  }
  if (i != field.size() || digits == 0) return {};
  if (fraction) return {WholeField::Kind::NotWhole, 0};
  if (value > (negative ? kBeyondInt : kBeyondInt - 1)) return {WholeField::Kind::TooLarge, 0};
  return {WholeField::Kind::Whole, static_cast<int>(negative ? -value : value)};
}


}  // namespace

std::string before_end_mark(std::string content) {
  content.erase(std::find(content.begin(), content.end(), kEndOfFileMark), content.end());
  return content;
}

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
    : buffer_(before_end_mark(std::move(content))), source_(std::move(source)) {}

FieldReader::FieldReader(PieceReader pieces, std::string source)
    : pieces_(std::move(pieces)), source_(std::move(source)) {}

bool FieldReader::fill_to(std::size_t at) {
  while (at >= buffer_.size() && pieces_) {
    const std::size_t old_size = buffer_.size();
    buffer_.resize(old_size + kPieceSize);
    const std::size_t got = pieces_(buffer_.data() + old_size, kPieceSize);
    buffer_.resize(old_size + got);
    const auto mark = std::find(buffer_.begin() + static_cast<std::ptrdiff_t>(old_size),
                                buffer_.end(), kEndOfFileMark);
    const bool marked = mark != buffer_.end();
    buffer_.erase(mark, buffer_.end());
    // At the end, or at the mark, the file is let go.
    if (got == 0 || marked) pieces_ = nullptr;
  }
  return at < buffer_.size();
}

bool FieldReader::at_end() {
  skip_leading();
  return !has(pos_);
}

std::string FieldReader::read_text() {
  skip_leading();
  if (!has(pos_)) fail_at_end();
  field_line_ = line_;
  std::string text = buffer_[pos_] == '"' ? read_quoted() : read_bare_text();
  consume_separator();
  return text;
}

std::string FieldReader::read_quoted() {
  std::size_t close = pos_ + 1;
  while (has(close) && buffer_[close] != '"') ++close;
  if (!has(close)) reject_field("a quoted field has no closing quote");
  std::string text = buffer_.substr(pos_ + 1, close - pos_ - 1);
  for (char c : text) {
    if (c == '\n') ++line_;
  }
  pos_ = close + 1;
  skip_blanks();
  if (has(pos_) && buffer_[pos_] != ',' && !at_line_end()) {
    fail("unexpected text after the quoted field " + shown_field(text));
  }
  return text;
}

std::string FieldReader::read_bare_text() {
  std::size_t end = pos_;
  while (has(end) && buffer_[end] != ',' && !is_line_end(buffer_[end])) ++end;
  std::size_t last = end;
  while (last > pos_ && is_blank(buffer_[last - 1])) --last;
  std::string text = buffer_.substr(pos_, last - pos_);
  pos_ = end;
  return text;
}

// The next number field's text, the separator after it consumed. A field in
// double quotes is text, never a number.
std::string FieldReader::read_number_field() {
  skip_leading();
  if (!has(pos_)) fail_at_end();
  field_line_ = line_;
  if (buffer_[pos_] == '"') {
    reject_field("the quoted text " + shown_field(read_quoted()) + " is not a number");
  }
  std::size_t end = pos_;
  while (has(end) && buffer_[end] != ',' && !is_blank(buffer_[end]) && !is_line_end(buffer_[end])) {
    ++end;
  }
  std::string field = buffer_.substr(pos_, end - pos_);
  pos_ = end;
  consume_separator();
  return field;
}

float FieldReader::read_number() {
  const std::string field = read_number_field();
  if (!is_number_field(field)) reject_field(shown_field(field) + " is not a number");
  // from_chars takes no plus sign; the validation above allows one.
  std::string_view digits = field.front() == '+' ? std::string_view(field).substr(1) : field;
  float value = 0;
  auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc{} || stop != digits.data() + digits.size()) {
    reject_field(shown_field(field) + " is out of range");
  }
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

int FieldReader::read_whole() {
  const std::string field = read_number_field();
  const WholeField whole = parse_whole(field);
  switch (whole.kind) {
    case WholeField::Kind::Whole:
      break;
    case WholeField::Kind::NotANumber:
      reject_field(shown_field(field) + " is not a number");
    case WholeField::Kind::NotWhole:
      reject_field(shown_field(field) + " is not a whole number");
    case WholeField::Kind::TooLarge:
      reject_field("the number " + shown_field(field) + " is too large");
  }
  return whole.value;
}

void FieldReader::reject_field(const std::string& what) const { reject_line(field_line_, what); }

void FieldReader::reject_line(int line, const std::string& what) const {
  throw FormatError(source_ + ", line " + std::to_string(line) + ": " + what);
}

// Skips to the next field. Between fields the bytes already read are let go,
// so a long file is read in a buffer of about one piece.
void FieldReader::skip_leading() {
  if (pos_ >= kPieceSize) {
    buffer_.erase(0, pos_);
    pos_ = 0;
  }
  while (has(pos_) && (is_blank(buffer_[pos_]) || is_line_end(buffer_[pos_]))) {
    if (buffer_[pos_] == '\n') ++line_;
    ++pos_;
  }
}

void FieldReader::skip_blanks() {
  while (has(pos_) && is_blank(buffer_[pos_])) ++pos_;
}

bool FieldReader::at_line_end() { return has(pos_) && is_line_end(buffer_[pos_]); }

// Blanks, then one comma or one line end (CR LF, LF or CR), if there is one: a
// number field may also end at a blank alone.
void FieldReader::consume_separator() {
  skip_blanks();
  if (!has(pos_)) return;
  char c = buffer_[pos_];
  if (c == ',') {
    ++pos_;
  } else if (c == '\r') {
    ++pos_;
    if (has(pos_) && buffer_[pos_] == '\n') {
      ++pos_;
      ++line_;
    }
  } else if (c == '\n') {
    ++pos_;
    ++line_;
  }
}

void FieldReader::fail(const std::string& what) const { reject_line(line_, what); }

// Named at the line of the last field read: the line of the record cut short.
void FieldReader::fail_at_end() const {
  reject_line(field_line_, "the file ends in the middle of a record");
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
