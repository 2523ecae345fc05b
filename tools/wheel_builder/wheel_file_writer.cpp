/*
 * Builds the whole wheel text in memory, then writes it in one go.
 */
#include "tools/wheel_builder/wheel_file_writer.hpp"

#include <fstream>

namespace quorvix::wheels {

std::string wheel_file_text(const std::vector<Game>& games) {
  std::string text;
  for (const auto& game : games) {
    for (std::size_t i = 0; i < game.size(); ++i) {
      if (i > 0) text += ',';
      text += std::to_string(game[i]);
    }
    text += "\r\n";
  }
  return text;
}

bool write_wheel_file(const std::string& path, const std::vector<Game>& games) {
  // Binary mode keeps the CR LF as built; text mode on Windows would add another CR.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << wheel_file_text(games);
  // Flushing first lets a failed write of buffered data show in the result.
  return static_cast<bool>(out.flush());
}

}  // namespace quorvix::wheels
