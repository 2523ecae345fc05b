/*
 * Formats finished check results as plain failure lines and as a Markdown table with one row per
 * file. It only reads the reports and runs no coverage itself, so a figure absent from a report
 * appears as a dash.
 */
#include "tools/wheel_verifier/report.hpp"

#include <cstdio>
#include <string>

namespace quorvix::wheel_check {

namespace {

std::string label(Guarantee g) { return std::to_string(g.match) + "/" + std::to_string(g.drawn); }

// 69 covered of 70 gives "69/70 (98.6 %)". The total must not be 0, as the share is divided by it.
std::string share(const Coverage& c) {
  char text[64];
  std::snprintf(text, sizeof text, "%lld/%lld (%.1f %%)", static_cast<long long>(c.covered),
                static_cast<long long>(c.total), 100.0 * static_cast<double>(c.covered) / static_cast<double>(c.total));
  return text;
}

std::string table_row(const FileResult& result) {
  const auto& s = result.system;
  const Guarantee guarantee{s.match, s.drawn};
  std::string prefix = "-";
  std::string stronger = "-";
  std::string stronger_label = "-";
  // A full system holds every game, so its prefix reads "full" and the columns for the stronger
  // guarantee keep their dashes.
  if (s.full) {
    prefix = "full";
  } else if (result.report.guarantee) {
    // A shortest prefix of 0 means that some draw stays uncovered even with all games, shown as
    // "none"; a dash means that the report has no coverage.
    prefix = result.report.guarantee->shortest_prefix > 0 ? std::to_string(result.report.guarantee->shortest_prefix)
                                                          : "none";
    stronger_label = label(next_stronger(guarantee));
    if (result.report.stronger) stronger = share(*result.report.stronger);
  }
  // snprintf cuts a longer row off at 159 characters, so widen this when adding columns.
  char row[160];
  std::snprintf(row, sizeof row, "| %c | sys%d.zyn | %d | %s | %d | %s | %s | %s | %s |", s.letter, s.file_number,
                s.positions, label(guarantee).c_str(), s.games, prefix.c_str(), stronger_label.c_str(),
                stronger.c_str(), result.report.failures.empty() ? "ok" : "FAILED");
  return row;
}

}  // namespace

void print_failures(std::ostream& out, const std::vector<FileResult>& results) {
  for (const auto& result : results) {
    for (const auto& failure : result.report.failures) out << result.path << ": " << failure << '\n';
  }
}

void print_coverage_table(std::ostream& out, const std::vector<FileResult>& results) {
  out << "| System | File | S | Guarantee | G | Shortest covering prefix | Next stronger | Its coverage | Check |\n"
      << "|---|---|---|---|---|---|---|---|---|\n";
  for (const auto& result : results) out << table_row(result) << '\n';
}

}  // namespace quorvix::wheel_check
