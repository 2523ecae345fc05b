/*
 * Each name of a drive is built from drive() through lower_char(), so folder, file and setup names
 * agree even for unrecognised text.
 */
#include "common/files/drive_letter.h"

#include <ostream>

namespace quorvix {
namespace {

char lower_char(Drive drive) {
  switch (drive) {
    case Drive::B:
      return 'b';
    case Drive::C:
      return 'c';
    case Drive::A:
      break;
  }
  return 'a';
}

}  // namespace

Drive DriveLetter::drive() const {
  if (text_ == "A" || text_ == "a") return Drive::A;
  if (text_ == "B" || text_ == "b") return Drive::B;
  if (text_ == "C" || text_ == "c") return Drive::C;
  return Drive::A;
}

bool DriveLetter::is_accepted() const {
  // The size test comes first: it keeps text_[0] off an empty text, which drive() nevertheless
  // takes as A.
  return text_.size() == 1 && std::string_view("AaBbCc").find(text_[0]) != std::string_view::npos;
}

// For B: 'b' - 'a' + 'A' is 'B'; the sum is an int, hence the cast.
char DriveLetter::upper() const { return static_cast<char>(lower_char(drive()) - 'a' + 'A'); }

std::string DriveLetter::folder() const { return std::string(1, lower_char(drive())); }

std::string DriveLetter::file(std::string_view name) const {
  return folder() + "/" + std::string(name);
}

std::string DriveLetter::setup_file() const {
  return std::string("setup") + lower_char(drive()) + ".zyn";
}

std::ostream& operator<<(std::ostream& out, const DriveLetter& letter) {
  // The quotes keep an empty text visible.
  return out << '"' << letter.text() << '"';
}

}  // namespace quorvix
