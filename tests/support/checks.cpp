#include "tests/support/checks.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "common/console/cp437.h"

namespace quorvix::testing {
namespace {

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// CP437 bytes as readable text.
std::string readable_text(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    const auto glyph = static_cast<unsigned char>(c);
    append_utf8(text, glyph == 0 ? U' ' : cp437_to_unicode(glyph));
  }
  return text;
}

// A row's glyphs as readable text, or part of it.
std::string readable(const Screen& screen, int row, int column = 1, int length = kColumns) {
  std::string text;
  for (int c = column; c < column + length && c <= kColumns; ++c) {
    const unsigned char glyph = screen.at(row, c).glyph;
    append_utf8(text, glyph == 0 ? U' ' : cp437_to_unicode(glyph));
  }
  return text;
}

std::string colour_text(Colours colours) {
  return std::to_string(colours.fg) + "," + std::to_string(colours.bg);
}

// "[1-30 7,0] [31-48 14,0] [49-80 7,0]"
std::string colour_runs(const Screen& screen, int row) {
  std::string runs;
  int start = 1;
  for (int c = 2; c <= kColumns + 1; ++c) {
    const Colours previous = colours_of(screen.at(row, c - 1));
    if (c <= kColumns && colours_of(screen.at(row, c)) == previous) continue;
    if (!runs.empty()) runs += ' ';
    runs += "[" + std::to_string(start) + "-" + std::to_string(c - 1) + " " +
            colour_text(previous) + "]";
    start = c;
  }
  return runs;
}

std::string trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

::testing::AssertionResult failure_with_screen(const Screen& screen, const std::string& what) {
  return ::testing::AssertionFailure() << what << "\n" << screen_dump(screen);
}

// A printout line in quotes, control characters visible.
std::string quoted(const std::string& line) {
  if (line == "\f") return "<FF>";
  std::string text = "\"";
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      text += escape;
    } else {
      text += c;
    }
  }
  return text + "\"";
}

std::string numbered(char mark, std::size_t index, const std::string& text) {
  char number[16];
  std::snprintf(number, sizeof number, "%c %5zu  ", mark, index + 1);
  return number + text + "\n";
}

}  // namespace

Colours colours_of(const Cell& cell) {
  return Colours{cell.blink ? colour::blinking(cell.fg) : cell.fg, cell.bg};
}

Colours colours_at(const Screen& screen, int row, int column) {
  return colours_of(screen.at(row, column));
}

std::string readable_cells(const Screen& screen, int row, int column, int length) {
  return readable(screen, row, column, length);
}

std::string screen_dump(const Screen& screen) {
  std::ostringstream out;
  out << "    |         1         2         3         4         5         6         7         8\n"
      << "    |12345678901234567890123456789012345678901234567890123456789012345678901234567890|\n";
  for (int r = 1; r <= kRows; ++r) {
    char number[8];
    std::snprintf(number, sizeof number, "%3d ", r);
    out << number << "|" << readable(screen, r) << "| " << colour_runs(screen, r) << "\n";
  }
  out << "    border " << screen.border() << ", cursor at (" << screen.cursor_row() << ", "
      << screen.cursor_column() << ") " << (screen.cursor_visible() ? "shown" : "hidden") << "\n";
  return out.str();
}

::testing::AssertionResult shows(const Screen& screen, int row, int column,
                                 std::string_view text) {
  const auto length = std::min<std::size_t>(text.size(), static_cast<std::size_t>(kColumns - column + 1));
  const std::string shown =
      screen.row_text(row).substr(static_cast<std::size_t>(column - 1), length);
  if (shown != text) {
    return failure_with_screen(screen, "row " + std::to_string(row) + " column " +
                                           std::to_string(column) + " shows \"" +
                                           readable(screen, row, column, static_cast<int>(length)) +
                                           "\", not \"" + readable_text(text) + "\"");
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult shows(const Screen& screen, int row, int column, std::string_view text,
                                 Colours colours) {
  ::testing::AssertionResult text_shown = shows(screen, row, column, text);
  if (!text_shown) return text_shown;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int c = column + static_cast<int>(i);
    const Colours found = colours_of(screen.at(row, c));
    if (!(found == colours)) {
      return failure_with_screen(screen, "(" + std::to_string(row) + ", " + std::to_string(c) +
                                             ") of \"" + readable_text(text) + "\" is in (" +
                                             colour_text(found) + "), not (" +
                                             colour_text(colours) + ")");
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult shows_in_row(const Screen& screen, int row, std::string_view text) {
  if (screen.row_text(row).find(text) != std::string::npos) return ::testing::AssertionSuccess();
  return failure_with_screen(
      screen, "row " + std::to_string(row) + " does not show \"" + readable_text(text) + "\"");
}

::testing::AssertionResult shows_in_rows(const Screen& screen, int first, int last,
                                         std::string_view text, int column, int width) {
  std::string joined;
  for (int r = first; r <= last; ++r) {
    std::string line = screen.row_text(r).substr(static_cast<std::size_t>(column - 1),
                                                 static_cast<std::size_t>(width));
    line = trimmed(line);
    line.erase(0, line.find_first_not_of(' '));
    if (line.empty()) continue;
    if (!joined.empty()) joined += ' ';
    joined += line;
  }
  if (joined.find(text) != std::string::npos) return ::testing::AssertionSuccess();
  return failure_with_screen(screen, "rows " + std::to_string(first) + " to " +
                                         std::to_string(last) + " do not show \"" +
                                         readable_text(text) + "\"");
}

::testing::AssertionResult shows_rows(const Screen& screen, int first, int last,
                                      const Lines& rows) {
  if (last - first + 1 != static_cast<int>(rows.size())) {
    return ::testing::AssertionFailure() << "rows " << first << " to " << last << " are "
                                         << last - first + 1 << " rows, but " << rows.size()
                                         << " are expected";
  }
  std::string differences;
  for (int r = first; r <= last; ++r) {
    const std::string& expected = rows[static_cast<std::size_t>(r - first)];
    if (trimmed(screen.row_text(r)) != trimmed(expected)) {
      differences += "row " + std::to_string(r) + " shows \"" + trimmed(readable(screen, r)) +
                     "\"\n   expected \"" + trimmed(expected) + "\"\n";
    }
  }
  if (differences.empty()) return ::testing::AssertionSuccess();
  return failure_with_screen(screen, differences);
}

::testing::AssertionResult same_lines(const Lines& expected, const Lines& printed) {
  std::size_t first = 0;
  while (first < expected.size() && first < printed.size() && expected[first] == printed[first]) {
    ++first;
  }
  if (first == expected.size() && first == printed.size()) return ::testing::AssertionSuccess();

  constexpr std::size_t kContext = 3;
  std::string out = "expected " + std::to_string(expected.size()) + " lines, printed " +
                    std::to_string(printed.size()) + "; the first difference is at line " +
                    std::to_string(first + 1) + " (- expected, + printed):\n";
  for (std::size_t i = first > kContext ? first - kContext : 0; i < first; ++i) {
    out += numbered(' ', i, quoted(expected[i]));
  }
  const std::size_t end = first + kContext + 1;
  for (std::size_t i = first; i < end && i < expected.size(); ++i) {
    out += numbered('-', i, quoted(expected[i]));
  }
  if (first >= expected.size()) out += "-        (no more lines)\n";
  for (std::size_t i = first; i < end && i < printed.size(); ++i) {
    out += numbered('+', i, quoted(printed[i]));
  }
  if (first >= printed.size()) out += "+        (no more lines)\n";
  return ::testing::AssertionFailure() << out;
}

::testing::AssertionResult same_screen(const Screen& expected, const Screen& shown) {
  const auto rows_of = [](const std::string& dump) {
    Lines rows;
    std::istringstream in(dump);
    for (std::string row; std::getline(in, row);) rows.push_back(row);
    return rows;
  };
  ::testing::AssertionResult same =
      same_lines(rows_of(screen_dump(expected)), rows_of(screen_dump(shown)));
  if (same) return same;
  return ::testing::AssertionFailure() << "the screens differ: " << same.message();
}

}  // namespace quorvix::testing
