// What is wrong with a history, for the user: a line that holds no drawing of
// the game (a bad row, or a conflict with the recorded drawings), and a file
// that cannot be read as a history at all.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvix {

// How many problems an import names one by one; the rest are only counted.
// Enough to see what is wrong with a file, not so many that the summary
// scrolls away.
inline constexpr std::size_t kProblemsNamed = 20;

// A cell or a header name of a history as a message shows it: in double
// quotes, escaped where a terminal would take it for a command
// (common/text/printable.h), cut short after a few dozen characters.
std::string shown_cell(std::string_view text);

// A count as messages write it: "65,536".
std::string grouped_digits(std::size_t value);

// What is wrong with one line of a history (line 1 is the first line of the
// text, the header row or a blank line before it).
struct LineProblem {
  enum class Kind {
    BadRow,    // the row does not hold a drawing of the game
    Conflict,  // a drawing of the row's date is recorded with other numbers
  };
  int line = 0;
  std::string reason;
  Kind kind = Kind::BadRow;
};

// The problems of a history: the first kProblemsNamed by line, kept whole,
// and a count of all. However many bad rows a file has, only these are held.
class ProblemList {
 public:
  void add(LineProblem problem);
  // The first problems by line (problems of one line in the order added).
  const std::vector<LineProblem>& named() const { return named_; }
  int total() const { return total_; }
  int conflicts() const { return conflicts_; }
  bool empty() const { return total_ == 0; }

 private:
  std::vector<LineProblem> named_;
  int total_ = 0;
  int conflicts_ = 0;
};

// A file that cannot be read as a history: its form (the delimiter, the
// header row, the date form) is not found, or it is past a size the import
// reads. Nothing in it is taken. `problem` tells the line and, in one
// sentence, what was found and which option or edit mends it.
struct HistoryFileError : std::runtime_error {
  explicit HistoryFileError(LineProblem file_problem);
  LineProblem problem;
};

}  // namespace quorvix
