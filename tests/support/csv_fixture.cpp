/*
 * Reads a history file line by line and turns each non-empty row after the column names into a
 * Drawing, in file order. Fields are taken strictly left to right from one stream, so the order of
 * the reads is the order of the columns.
 */
#include "tests/support/csv_fixture.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace quorvix::testing {
namespace {

// "1982-06-12" -> "061282".
std::string mmddyy(const std::string& iso) {
  if (iso.size() != 10) throw std::runtime_error("not an ISO date: " + iso);
  // The century is dropped, so 1982 and 2082 would give the same text.
  return iso.substr(5, 2) + iso.substr(8, 2) + iso.substr(2, 2);
}

// A number field; an empty one (no bonus drawn) is 0.
int number_of(const std::string& field) { return field.empty() ? 0 : std::stoi(field); }

Drawing drawing_of(const std::string& row) {
  std::istringstream fields(row);
  std::string field;
  std::getline(fields, field, ',');
  Drawing drawing;
  drawing.date = mmddyy(field);
  for (int& number : drawing.main) {
    // All the main numbers are required, while the bonus fields after them may be absent.
    if (!std::getline(fields, field, ',')) throw std::runtime_error("short row: " + row);
    number = number_of(field);
  }
  if (std::getline(fields, field, ',')) drawing.bonus1 = number_of(field);
  if (std::getline(fields, field, ',')) drawing.bonus2 = number_of(field);
  return drawing;
}

}  // namespace

std::filesystem::path fixture_path(std::string_view file) {
  return std::filesystem::path(QUORVIX_FIXTURE_DIR) / file;
}

std::vector<Drawing> fixture_drawings(std::string_view file) {
  std::ifstream csv(fixture_path(file));
  if (!csv) throw std::runtime_error("no fixture " + fixture_path(file).string());
  std::vector<Drawing> drawings;
  std::string row;
  std::getline(csv, row);  // column names
  while (std::getline(csv, row)) {
    if (!row.empty()) drawings.push_back(drawing_of(row));
  }
  return drawings;
}

}  // namespace quorvix::testing
