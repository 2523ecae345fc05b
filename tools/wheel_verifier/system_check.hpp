#pragma once
// All checks of one wheel file against its system: form, game count, no
// repeated game, a full system complete and in order, an abbreviated
// system's guarantee; plus the figures of the coverage report.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/wheel_verifier/coverage.hpp"
#include "tools/wheel_verifier/system_table.hpp"

namespace quorvix::wheel_check {

struct SystemReport {
  std::vector<std::string> failures;  // empty: the file is right
  std::optional<Coverage> guarantee;  // abbreviated systems with well-formed games
  std::optional<Coverage> stronger;   // coverage of the next stronger guarantee
};

SystemReport check_system(const SystemEntry& system, std::string_view file_text);

}  // namespace quorvix::wheel_check
