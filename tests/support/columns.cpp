/*
 * Cuts lines into words with their column ranges and judges table layout by comparing those
 * ranges. The header is split once, then each row is split and its k-th word is held against the
 * k-th label, so a blank inside a label or a figure shifts every later pairing. The overflow check
 * scans characters instead, and its screen form first turns the screen into lines and then uses
 * the same scan.
 */
#include "tests/support/columns.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quorvix::testing {
namespace {

// A word of a line and its columns, from 1.
struct Word {
  std::string text;
  std::size_t first = 0;
  std::size_t last = 0;
};

// Only the space separates words. "ab  cd" gives "ab" in columns 1-2 and "cd" in columns 5-6.
std::vector<Word> words_of(std::string_view line) {
  std::vector<Word> words;
  for (std::size_t i = 0; i < line.size();) {
    if (line[i] == ' ') {
      ++i;
      continue;
    }
    // The last word has no blank after it; find then returns npos, and min brings that back to the
    // line's length.
    const std::size_t end = std::min(line.find(' ', i), line.size());
    words.push_back({std::string(line.substr(i, end - i)), i + 1, end});
    i = end;
  }
  return words;
}

// Both ends are inclusive: 3-5 and 5-8 overlap in column 5, while 3-5 and 6-8 do not.
bool overlap(const Word& a, const Word& b) { return a.first <= b.last && b.first <= a.last; }

std::string where(const Word& word) {
  return "\"" + word.text + "\" (columns " + std::to_string(word.first) + "-" +
         std::to_string(word.last) + ")";
}

bool is_overflow_mark(std::string_view line, std::size_t at) {
  // The length test comes before the next character is read, so a "%" that ends the line is no
  // mark: "%123" counts, "12%" does not.
  if (line[at] != '%' || at + 1 >= line.size()) return false;
  const char next = line[at + 1];
  return (next >= '0' && next <= '9') || next == '-';
}

}  // namespace

::testing::AssertionResult figures_under_labels(std::string_view header, const Lines& rows,
                                                LabelledColumns columns) {
  const std::vector<Word> labels = words_of(header);
  if (labels.size() < columns.first + columns.count) {
    return ::testing::AssertionFailure() << "the header \"" << header << "\" has "
                                         << labels.size() << " words";
  }
  for (std::size_t k = columns.first; k < columns.first + columns.count; ++k) {
    const Word& label = labels[k];
    std::size_t right_edge = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (rows[r].empty()) continue;
      const std::vector<Word> words = words_of(rows[r]);
      const auto failure = [&]() {
        return ::testing::AssertionFailure()
               << "row " << r + 1 << " \"" << rows[r] << "\" under the header \"" << header
               << "\": ";
      };
      // A row of blanks is not empty, so it fails here rather than being passed over.
      if (words.size() <= k) return failure() << "no word under " << where(label);
      const Word& figure = words[k];
      if (!overlap(figure, label)) {
        return failure() << where(figure) << " is not under its label " << where(label);
      }
      for (const Word* beside : {k > 0 ? &labels[k - 1] : nullptr,
                                 k + 1 < labels.size() ? &labels[k + 1] : nullptr}) {
        if (beside != nullptr && overlap(figure, *beside)) {
          return failure() << where(figure) << " reaches under the label " << where(*beside);
        }
      }
      // Columns count from 1, so 0 can mean that no row has set the edge yet; the first non-empty
      // row sets it for this label.
      if (right_edge == 0) right_edge = figure.last;
      if (figure.last != right_edge) {
        return failure() << where(figure) << " under " << where(label) << " does not end in column "
                         << right_edge << " as the rows before it";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult without_overflow_mark(const Lines& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (std::size_t at = 0; at < lines[i].size(); ++at) {
      if (is_overflow_mark(lines[i], at)) {
        return ::testing::AssertionFailure() << "line " << i + 1 << " \"" << lines[i]
                                             << "\" holds an overflow mark at column " << at + 1;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult without_overflow_mark(const Screen& screen) {
  Lines rows;
  for (int row = 1; row <= kRows; ++row) rows.push_back(readable_cells(screen, row, 1, kColumns));
  const ::testing::AssertionResult result = without_overflow_mark(rows);
  if (result) return result;
  return ::testing::AssertionFailure() << "on the screen, " << result.message() << "\n"
                                       << screen_dump(screen);
}

}  // namespace quorvix::testing
