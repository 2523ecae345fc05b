#include "common/files/config.h"

#include <string>

#include "common/files/lineform.h"
#include "common/files/textfile.h"

namespace quorvix {
namespace {

// A reader over one file of the suite directory, its name as the source.
FieldReader open_fields(const SuiteDir& suite, std::string_view name) {
  std::filesystem::path path = suite.file(name);
  return FieldReader(read_file(path), path.filename().string());
}

}  // namespace

std::string setup_file_for_drive(std::string_view letter) {
  return std::string("setup") + drive_char(drive_of(letter)) + ".zyn";
}

std::string read_drive_letter(const SuiteDir& suite) {
  return open_fields(suite, kDriveFile).read_text();
}

void write_drive_letter(const SuiteDir& suite, std::string_view letter) {
  replace_file(suite.file(kDriveFile), LineWriter().text(letter).finish());
}

int read_flag(const SuiteDir& suite, std::string_view flag_file) {
  return open_fields(suite, flag_file).read_integer();
}

void write_flag(const SuiteDir& suite, std::string_view flag_file, int value) {
  replace_file(suite.file(flag_file), LineWriter().integer(value).finish());
}

std::string setup_line(const GameSetup& setup) {
  return LineWriter()
      .text(setup.drive)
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
  return read_setup_fields(fields);
}

void write_setup(const SuiteDir& suite, std::string_view setup_file, const GameSetup& setup) {
  replace_file(suite.file(setup_file), setup_line(setup));
}

}  // namespace quorvix
