/*
 * Cuts a line into cells at a delimiter, and counts the delimiters a line could be cut at. split
 * walks along the line and hands a cell that starts with a quote to quoted_cell, which moves the
 * shared position past it. When split returns false, problem() words the reason.
 */
#include "common/history/history_cells.h"

#include <algorithm>

namespace quorvix {

std::string delimiter_name(char delimiter) {
  switch (delimiter) {
    case ',':
      return "comma";
    case ';':
      return "semicolon";
    case kTab:
      return "tab";
    default:
      return std::string("'") + delimiter + "'";
  }
}

std::string_view CellSplitter::trimmed(std::string_view text) const {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

// The cell in double quotes from `at` (on the opening quote), up to the
// delimiter after it; `at` ends on that delimiter or at the line end.
bool CellSplitter::quoted_cell(std::string_view line, std::size_t& at) {
  const std::size_t first = at + 1;
  std::size_t close = first;
  bool doubled = false;
  for (;; ++close) {
    if (close >= line.size()) return false;
    if (line[close] != '"') continue;
    if (close + 1 < line.size() && line[close + 1] == '"') {
      doubled = true;
      ++close;
      continue;
    }
    break;
  }
  std::string_view cell = line.substr(first, close - first);
  if (doubled) {
    // unquoted_ is shared by the quoted cells of a line, so this one begins where the last ended.
    const std::size_t start = unquoted_.size();
    for (std::size_t i = 0; i < cell.size(); ++i) {
      unquoted_ += cell[i];
      if (cell[i] == '"') ++i;  // the second quote of ""
    }
    cell = std::string_view(unquoted_).substr(start);
  }
  at = close + 1;
  while (at < line.size() && is_blank(line[at])) ++at;
  // Text after the closing quote, as in "a"b, makes the split fail.
  if (at < line.size() && line[at] != delimiter_) return false;
  cells_.push_back(trimmed(cell));
  return true;
}

bool CellSplitter::split(std::string_view line) {
  cells_.clear();
  unquoted_.clear();
  // Views into unquoted_ must stay valid while later cells are added. The unquoted text is never
  // longer than the line, so with this room the string is not moved.
  unquoted_.reserve(line.size());
  std::size_t at = 0;
  for (;;) {
    while (at < line.size() && is_blank(line[at])) ++at;
    if (at < line.size() && line[at] == '"') {
      if (!quoted_cell(line, at)) return false;
    } else {
      const std::size_t found = line.find(delimiter_, at);
      const std::size_t end = found == std::string_view::npos ? line.size() : found;
      cells_.push_back(trimmed(line.substr(at, end - at)));
      at = end;
    }
    // A delimiter at the line end sends the loop round once more: "a,b," gives three cells, the
    // last one empty. An empty line gives one empty cell.
    if (at >= line.size()) return true;
    ++at;  // the delimiter
  }
}

bool CellSplitter::all_empty() const {
  return std::all_of(cells_.begin(), cells_.end(),
                     [](std::string_view cell) { return cell.empty(); });
}

std::string CellSplitter::problem() const {
  return "a cell in double quotes is not closed before its " + delimiter_name(delimiter_) +
         " or the line end";
}

int DelimiterCounts::of(char delimiter) const {
  switch (delimiter) {
    case ',':
      return commas;
    case ';':
      return semicolons;
    case kTab:
      return tabs;
    default:
      return 0;
  }
}

DelimiterCounts count_delimiters(std::string_view line) {
  DelimiterCounts counts;
  bool quoted = false;
  for (char c : line) {
    // A doubled quote flips the state twice and so leaves it as it was. For "1,2";3 the count is
    // one semicolon and no comma.
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    counts.commas += c == ',';
    counts.semicolons += c == ';';
    counts.tabs += c == kTab;
  }
  return counts;
}

}  // namespace quorvix
