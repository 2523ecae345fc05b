#include "common/ui/error_trap.h"

#include <algorithm>
#include <optional>

namespace quorvix {

std::string masked(std::string_view text) {
  std::string shown(text);
  for (char& c : shown) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte >= 127) c = '?';
  }
  return shown;
}

namespace {

// The text cut into lines at blanks; nullopt when it needs more than `max_lines`.
std::optional<std::vector<std::string>> wrapped(std::string_view text, std::size_t width,
                                                std::size_t max_lines) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    if (lines.size() == max_lines) return std::nullopt;
    std::size_t cut = text.size() <= width ? text.size() : text.rfind(' ', width);
    if (cut == std::string_view::npos || cut == 0) cut = std::min(width, text.size());
    lines.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  return lines;
}

// The text with its leading file path shortened by `folders` folders from the
// front ("/home/u/quorvix/a/numbers.zyn: ..." by 4 is ".../a/numbers.zyn: ...");
// nullopt when the text does not start with a path that has that many.
std::optional<std::string> without_leading_folders(std::string_view text, int folders) {
  const std::size_t path_end = std::min(text.find_first_of(":, "), text.size());
  std::size_t cut = 0;
  for (int i = 0; i < folders; ++i) {
    cut = text.find('/', cut + (i == 0 ? 0 : 1));
    if (cut == std::string_view::npos || cut >= path_end) return std::nullopt;
  }
  return "..." + std::string(text.substr(cut));
}

}  // namespace

std::vector<std::string> wrapped_lines(std::string_view text, std::size_t width,
                                       std::size_t max_lines) {
  if (width == 0 || max_lines == 0) return {};
  if (auto lines = wrapped(text, width, max_lines)) return *lines;
  // Too long. The folders at the front of the file's path give way first, so
  // that the file's name, the line and the reason stay.
  for (int folders = 2;; ++folders) {
    const std::optional<std::string> shortened = without_leading_folders(text, folders);
    if (!shortened) break;
    if (auto lines = wrapped(*shortened, width, max_lines)) return *lines;
  }
  // Then the middle, so that the start and the end (the reason) both stay;
  // two thirds of what is kept is the end.
  for (std::size_t kept = text.size(); kept-- > 0;) {
    const std::size_t head = kept / 3;
    const std::string shortened = std::string(text.substr(0, head)) + "..." +
                                  std::string(text.substr(text.size() - (kept - head)));
    if (auto lines = wrapped(shortened, width, max_lines)) return *lines;
  }
  return {};
}

namespace {

void write_message(Console& console, const MessageArea& area, std::string_view error_text) {
  console.color(area.colours);
  const std::vector<std::string> lines =
      wrapped_lines(masked(error_text), static_cast<std::size_t>(std::max(area.width, 0)),
                    static_cast<std::size_t>(std::max(area.lines, 0)));
  int row = area.row;
  for (const std::string& line : lines) {
    if (area.margin > 0) {
      console.blanks(row, area.column - area.margin, area.width + 2 * area.margin);
    }
    const int indent = area.centred ? (area.width - static_cast<int>(line.size())) / 2 : 0;
    console.put(row, area.column + indent, line);
    ++row;
  }
}

}  // namespace

Key show_error_screen(Console& console, const ErrorScreen& screen, std::string_view error_text) {
  if (screen.paint) screen.paint(console);
  const Colours painted = console.colours();
  write_message(console, screen.message, error_text);
  console.color(painted);
  return console.wait_key();
}

}  // namespace quorvix
