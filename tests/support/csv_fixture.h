// The real drawing histories of tests/fixtures/ (see its README.md) as the
// suite stores drawings: dates MMDDYY, the main numbers as listed, bonus
// numbers 0 where the history has none.
//   const std::vector<Drawing> canada = fixture_drawings("ca_lotto649.csv");
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "common/files/drawings.h"

namespace quorvix::testing {

std::filesystem::path fixture_path(std::string_view file);

// Every row of a fixture history (date,n1..n6[,bonus[,bonus2]], ISO dates).
// Throws std::runtime_error when the file is missing or a row is malformed.
std::vector<Drawing> fixture_drawings(std::string_view file);

}  // namespace quorvix::testing
