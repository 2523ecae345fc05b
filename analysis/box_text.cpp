#include "analysis/box_text.h"

#include <string_view>
#include <tuple>
#include <utility>

#include "common/printer/chart_heading.h"

namespace quorvix {
namespace {

// "* " and " *" around the text.
constexpr std::size_t kTextWidth = kExplanationBoxEdge.size() - 4;

std::string framed(const std::string& text) {
  return "* " + text + std::string(kTextWidth - text.size(), ' ') + " *";
}

// Runs of blanks between words become one blank.
std::string single_spaced(std::string_view text) {
  std::string spaced;
  for (char c : text) {
    if (c == ' ' && (spaced.empty() || spaced.back() == ' ')) continue;
    spaced += c;
  }
  while (!spaced.empty() && spaced.back() == ' ') spaced.pop_back();
  return spaced;
}

// The longest head of whole words that fits the line, and the words after
// it. A single word longer than the line (none of the box's is) is cut.
std::pair<std::string, std::string> split_at_line_end(const std::string& text) {
  if (text.size() <= kTextWidth) return {text, {}};
  const std::size_t blank = text.rfind(' ', kTextWidth);
  if (blank == std::string::npos || blank == 0) {
    return {text.substr(0, kTextWidth), text.substr(kTextWidth)};
  }
  return {text.substr(0, blank), text.substr(blank + 1)};
}

}  // namespace

std::vector<std::string> explanation_box_lines(std::span<const std::string> texts) {
  std::vector<std::string> lines;
  std::string carried;
  for (const std::string& text : texts) {
    std::string line = carried.empty() ? text : carried + " " + text;
    carried.clear();
    if (line.size() > kTextWidth) {
      std::tie(line, carried) = split_at_line_end(single_spaced(line));
    }
    lines.push_back(framed(line));
  }
  while (!carried.empty()) {
    std::string line;
    std::tie(line, carried) = split_at_line_end(carried);
    lines.push_back(framed(line));
  }
  return lines;
}

}  // namespace quorvix
