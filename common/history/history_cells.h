// A line of a history cut into its cells at the delimiter (a comma, a
// semicolon or a tab) outside double quotes. A cell may stand in double
// quotes ("" inside them is one quote), and blanks around a cell, inside or
// outside its quotes, are not part of it (a tab is a blank unless it is the
// delimiter).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvix {

inline constexpr char kTab = '\t';

// "comma", "semicolon", "tab".
std::string delimiter_name(char delimiter);

class CellSplitter {
 public:
  explicit CellSplitter(char delimiter) : delimiter_(delimiter) {}

  // Cuts `line` into cells: true when it could be, false when a quoted cell
  // is not closed before its delimiter or the line end (problem() says so).
  // The cells stay valid until the next split and while `line` does.
  bool split(std::string_view line);
  const std::vector<std::string_view>& cells() const { return cells_; }
  // Whether every cell is empty (a blank line, or a spreadsheet's row of
  // delimiters).
  bool all_empty() const;
  std::string problem() const;
  char delimiter() const { return delimiter_; }

 private:
  bool is_blank(char c) const { return c == ' ' || (c == kTab && delimiter_ != kTab); }
  std::string_view trimmed(std::string_view text) const;
  bool quoted_cell(std::string_view line, std::size_t& at);

  char delimiter_;
  std::vector<std::string_view> cells_;
  std::string unquoted_;  // the cells whose quotes held "" (reserved: never moves)
};

// How often each of the delimiters a history may use (comma, semicolon, tab)
// stands in `line` outside double quotes.
struct DelimiterCounts {
  int commas = 0;
  int semicolons = 0;
  int tabs = 0;
  int of(char delimiter) const;
};
DelimiterCounts count_delimiters(std::string_view line);

}  // namespace quorvix
