#pragma once
// The text of a wheel file: one game a line, six positions 1..S in plain
// decimal separated by commas, each line ended by CR LF.

#include <array>
#include <string>
#include <vector>

namespace quorvix::wheels {

using Game = std::array<int, 6>;

std::string wheel_file_text(const std::vector<Game>& games);
// Replaces the file; false if it could not be written.
bool write_wheel_file(const std::string& path, const std::vector<Game>& games);

}  // namespace quorvix::wheels
