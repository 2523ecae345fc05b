#pragma once
// Checks every wheel file sys1.zyn .. sys19.zyn of a directory.

#include <string>
#include <vector>

#include "tools/wheel_verifier/system_check.hpp"

namespace quorvix::wheel_check {

struct FileResult {
  SystemEntry system;
  std::string path;
  SystemReport report;
};

std::vector<FileResult> check_directory(const std::string& directory);
bool all_right(const std::vector<FileResult>& results);

}  // namespace quorvix::wheel_check
