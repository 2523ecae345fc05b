// The drive letter of a data drive, as drive.zyn and the game setup records
// hold it. The text stays exactly as typed ("b" stays "b"); every choice made
// from it (the drive, its folder, its setup file) follows one rule: A, then B,
// then C, and any other text is A.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace quorvix {

enum class Drive { A, B, C };

class DriveLetter {
 public:
  // The empty text: no drive chosen yet (it counts as A).
  DriveLetter() = default;
  // Made from the text as read or typed; implicit, so a record can be written
  // as {"A", "N", "0", 0, 49}.
  DriveLetter(std::string text) : text_(std::move(text)) {}
  DriveLetter(std::string_view text) : text_(text) {}
  DriveLetter(const char* text) : text_(text) {}

  // The text as typed, for the files.
  const std::string& text() const { return text_; }
  bool empty() const { return text_.empty(); }
  // "A"/"a" is A, "B"/"b" is B, "C"/"c" is C; anything else is A.
  Drive drive() const;
  // One of the six answers the drive questions accept: A, a, B, b, C, c.
  bool is_accepted() const;
  // 'A', 'B' or 'C', for messages.
  char upper() const;
  // The drive's folder in the suite directory: "a", "b" or "c".
  std::string folder() const;
  // A file on the drive as the suite names it to the user: "b/numbers.zyn".
  std::string file(std::string_view name) const;
  // The drive's game setup file: "setupa.zyn", "setupb.zyn" or "setupc.zyn".
  std::string setup_file() const;

  // Equal when the texts are equal: "b" and "B" name one drive, but a file
  // keeps the one that was typed.
  friend bool operator==(const DriveLetter&, const DriveLetter&) = default;

 private:
  std::string text_;
};

std::ostream& operator<<(std::ostream& out, const DriveLetter& letter);

}  // namespace quorvix
