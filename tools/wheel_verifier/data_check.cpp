/*
 * Reads the file of each known system from one directory, hands its text to check_system and
 * collects one result per system, in the order of wheel_systems().
 */
#include "tools/wheel_verifier/data_check.hpp"

#include <fstream>
#include <iterator>
#include <optional>

namespace quorvix::wheel_check {

namespace {

// Binary mode keeps line ends as stored, which the check for CR LF depends on.
std::optional<std::string> file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::vector<FileResult> check_directory(const std::string& directory) {
  std::vector<FileResult> results;
  for (const auto& system : wheel_systems()) {
    FileResult result{system, directory + "/sys" + std::to_string(system.file_number) + ".zyn", {}};
    if (const auto text = file_bytes(result.path)) {
      result.report = check_system(system, *text);
    } else {
      // An unreadable file becomes an ordinary failure, so the other files are still checked and
      // all_right() turns false.
      result.report.failures.push_back("cannot be read");
    }
    results.push_back(std::move(result));
  }
  return results;
}

bool all_right(const std::vector<FileResult>& results) {
  for (const auto& result : results) {
    if (!result.report.failures.empty()) return false;
  }
  return true;
}

}  // namespace quorvix::wheel_check
