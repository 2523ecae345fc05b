/*
 * Builds the texts and keeps the capped, line-ordered list with which a history's faults are
 * reported.
 */
#include "common/history/history_problems.h"

#include <algorithm>
#include <utility>

#include "common/text/printable.h"

namespace quorvix {
namespace {

constexpr std::size_t kShownCellBytes = 40;

bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

}  // namespace

std::string grouped_digits(std::size_t value) {
  std::string digits = std::to_string(value);
  // Works from the right, so earlier positions stay valid: 1234567 becomes 1234,567, then
  // 1,234,567.
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

std::string shown_cell(std::string_view text) {
  if (text.size() <= kShownCellBytes) return "\"" + printable(text) + "\"";
  // Steps back to the start of a UTF-8 character: one that fills bytes 39 and 40 is left out
  // whole, with the cut at 39.
  std::size_t cut = kShownCellBytes;
  while (cut > 0 && is_continuation(text[cut])) --cut;
  return "\"" + printable(text.substr(0, cut)) + "...\"";
}

void ProblemList::add(LineProblem problem) {
  ++total_;
  if (problem.kind == LineProblem::Kind::Conflict) ++conflicts_;
  const bool full = named_.size() == kProblemsNamed;
  // Problems may come out of line order, as date conflicts found after the last row do, so a full
  // list still takes an earlier line.
  if (full && problem.line >= named_.back().line) return;
  const auto after =
      std::upper_bound(named_.begin(), named_.end(), problem.line,
                       [](int line, const LineProblem& named) { return line < named.line; });
  named_.insert(after, std::move(problem));
  if (named_.size() > kProblemsNamed) named_.pop_back();
}

// The base is built before the member, so the reason is copied before file_problem is moved from.
HistoryFileError::HistoryFileError(LineProblem file_problem)
    : std::runtime_error(file_problem.reason), problem(std::move(file_problem)) {}

}  // namespace quorvix
