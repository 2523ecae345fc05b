#include "common/files/config.h"

#include <cmath>
#include <limits>
#include <string>

#include "common/files/file_error.h"
#include "common/files/lineform.h"
#include "common/files/textfile.h"
#include "common/text/numtext.h"

namespace quorvix {
namespace {

// A reader over one file of the suite directory, named in messages as it lies
// there ("setupa.zyn", or "SETUPA.ZYN" when that is the file found).
FieldReader open_fields(const SuiteDir& suite, std::string_view name) {
  const std::filesystem::path path = suite.file(name);
  return FieldReader(open_for_reading(path), path.lexically_relative(suite.root()).string());
}

// A flag file's reader; one that holds nothing is missing.
FieldReader open_flag_file(const SuiteDir& suite, std::string_view name) {
  FieldReader fields = open_fields(suite, name);
  if (fields.at_end()) {
    throw FileNotFound(suite.file(name).string() + ": holds nothing (it counts as missing)");
  }
  return fields;
}

// A flag's value rounded to the nearest whole number (halves away from zero);
// beyond the range of int, the nearest end of it.
int rounded_flag(float value) {
  constexpr float kLimit = 2147483648.0f;  // 2^31, exact in single precision
  if (value >= kLimit) return std::numeric_limits<int>::max();
  if (value < -kLimit) return std::numeric_limits<int>::min();
  return static_cast<int>(std::lround(value));
}

void check_setup(const FieldReader& fields, const GameSetup& setup) {
  if (setup.bonus_code != "0" && setup.bonus_code != "1" && setup.bonus_code != "2") {
    fields.reject_field("the bonus code " + shown_field(setup.bonus_code) +
                        " is not \"0\", \"1\" or \"2\"");
  }
  if (setup.drawings < 0) {
    fields.reject_field("the recorded drawings " + std::to_string(setup.drawings) + " are below 0");
  }
  if (setup.highest < 0 || setup.highest > kMostGameNumbers) {
    fields.reject_field("the highest number " + std::to_string(setup.highest) +
                        " lies outside 0 to " + std::to_string(kMostGameNumbers));
  }
}

}  // namespace

DriveLetter read_drive_letter(const SuiteDir& suite) {
  return DriveLetter(open_flag_file(suite, kDriveFile).read_text());
}

void write_drive_letter(const SuiteDir& suite, const DriveLetter& letter) {
  replace_file(suite.file(kDriveFile), LineWriter().text(letter.text()).finish());
}

int read_flag(const SuiteDir& suite, std::string_view flag_file) {
  return rounded_flag(text_to_number(open_flag_file(suite, flag_file).read_text()));
}

void write_flag(const SuiteDir& suite, std::string_view flag_file, int value) {
  replace_file(suite.file(flag_file), LineWriter().integer(value).finish());
}

std::string setup_line(const GameSetup& setup) {
  return LineWriter()
      .text(setup.drive.text())
      .text(setup.bonus_flag)
      .text(setup.bonus_code)
      .integer(setup.drawings)
      .integer(setup.highest)
      .finish();
}

GameSetup read_setup_fields(FieldReader& fields) {
  GameSetup setup;
  setup.drive = fields.read_text();
  setup.bonus_flag = fields.read_text();
  setup.bonus_code = fields.read_text();
  setup.drawings = fields.read_integer();
  setup.highest = fields.read_integer();
  return setup;
}

GameSetup read_setup(const SuiteDir& suite, std::string_view setup_file) {
  FieldReader fields = open_fields(suite, setup_file);
  GameSetup setup = read_setup_fields(fields);
  check_setup(fields, setup);
  return setup;
}

void write_setup(const SuiteDir& suite, std::string_view setup_file, const GameSetup& setup) {
  replace_file(suite.file(setup_file), setup_line(setup));
}

}  // namespace quorvix
