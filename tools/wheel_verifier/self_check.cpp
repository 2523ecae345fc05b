/*
 * Tests the checker itself by giving check_system small wheel texts with known verdicts. Two
 * correct wheels are altered one fault at a time by the line helpers, cases() pairs each text with
 * the failure expected, and judged_right() compares that with the report. The names of the
 * misjudged cases are returned, so an empty list means that the checker behaved as expected. The
 * wheels are namespace-scope vectors, so nothing here may be called from the static initialisation
 * of another source file.
 */
#include "tools/wheel_verifier/self_check.hpp"

#include <vector>

#include "tools/wheel_verifier/system_check.hpp"

namespace quorvix::wheel_check {

namespace {

std::string crlf_lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// A 4/4 wheel on 8 positions with 7 games: each game leaves out one edge of
// the graph made of two triangles {1,2,3}, {4,5,6} and the edge {7,8}. Any
// four positions leave out four others, which hold one of those edges, so
// the game that leaves out that edge holds all four.
const std::vector<std::string> kTriangles = {
    "3,4,5,6,7,8", "2,4,5,6,7,8", "1,4,5,6,7,8", "1,2,3,6,7,8", "1,2,3,5,7,8", "1,2,3,4,7,8", "1,2,3,4,5,6",
};

// The full system on 7 positions.
const std::vector<std::string> kFullSeven = {
    "1,2,3,4,5,6", "1,2,3,4,5,7", "1,2,3,4,6,7", "1,2,3,5,6,7", "1,2,4,5,6,7", "1,3,4,5,6,7", "2,3,4,5,6,7",
};

// Takes the lines by value, so the shared wheels stay unchanged and calls can be nested, as the
// swap of two lines does. `at` must be the index of an existing line.
std::vector<std::string> with_line(std::vector<std::string> lines, std::size_t at, const std::string& line) {
  lines[at] = line;
  return lines;
}

std::vector<std::string> without_line(std::vector<std::string> lines, std::size_t at) {
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
  return lines;
}

std::vector<std::string> plus_line(std::vector<std::string> lines, const std::string& line) {
  lines.push_back(line);
  return lines;
}

struct Case {
  std::string name;
  SystemEntry system;
  std::string text;
  std::string fault;  // a fragment of the expected failure; empty: must pass
};

// The order of the cases is free, as each carries its own system and text.
std::vector<Case> cases() {
  // Cases that change the number of games on purpose give their own entry with a matching count,
  // so that the count isn't the fault under test.
  const SystemEntry wheel8{'?', 0, 8, 7, false, 4, 4};
  const SystemEntry full7{'?', 0, 7, 7, true, 6, 6};
  const std::string triangles = crlf_lines(kTriangles);
  std::string lf_only;
  for (const auto& line : kTriangles) lf_only += line + "\n";
  // Dropping the last game, which leaves out {7,8}, uncovers the draw 2,3,5,6: the others 1,4,7,8
  // contain no other edge. The weaker game leaves out {3,6}, which is no edge, in place of {4,5},
  // so the draw 2,3,6,8 is lost. One game on 8 positions misses two, so six drawn numbers share at
  // least 4 with it, which meets 4/6, but a draw with both 7 and 8 shares only 4 and fails 5/6.
  return {
      {"4/4 wheel on 8 positions", wheel8, triangles, ""},
      {"one game removed", {'?', 0, 8, 6, false, 4, 4}, crlf_lines(without_line(kTriangles, 6)), "not met"},
      {"one game removed, count still claimed", wheel8, crlf_lines(without_line(kTriangles, 0)), "6 games instead of 7"},
      {"one game replaced by a weaker one", wheel8, crlf_lines(with_line(kTriangles, 3, "1,2,4,5,7,8")), "not met"},
      {"a game repeated", {'?', 0, 8, 8, false, 4, 4}, crlf_lines(plus_line(kTriangles, "3,4,5,6,7,8")), "repeats"},
      {"a game repeated in another order", {'?', 0, 8, 8, false, 4, 4},
       crlf_lines(plus_line(kTriangles, "8,7,6,5,4,3")), "repeats"},
      {"one game of 4/6 on 8 positions", {'?', 0, 8, 1, false, 4, 6}, crlf_lines({"1,2,3,4,5,6"}), ""},
      {"the same game claimed as 5/6", {'?', 0, 8, 1, false, 5, 6}, crlf_lines({"1,2,3,4,5,6"}), "not met"},
      {"full system on 7 positions", full7, crlf_lines(kFullSeven), ""},
      {"full system missing a game", full7, crlf_lines(with_line(kFullSeven, 6, "1,2,3,4,5,6")), "repeats"},
      {"full system with a game removed", full7, crlf_lines(without_line(kFullSeven, 3)), "not every"},
      {"full system out of order", full7,
       crlf_lines(with_line(with_line(kFullSeven, 0, "1,2,3,4,5,7"), 1, "1,2,3,4,5,6")), "lexicographic"},
      {"line ended by LF alone", wheel8, lf_only, "CR LF"},
      {"last line without CR LF", wheel8, triangles.substr(0, triangles.size() - 2), "CR LF"},
      {"blank after a comma", wheel8, crlf_lines(with_line(kTriangles, 2, "1, 4,5,6,7,8")), "plain decimal"},
      {"leading zero", wheel8, crlf_lines(with_line(kTriangles, 2, "01,4,5,6,7,8")), "plain decimal"},
      {"plus sign", wheel8, crlf_lines(with_line(kTriangles, 2, "+1,4,5,6,7,8")), "plain decimal"},
      {"empty line", wheel8, crlf_lines(plus_line(kTriangles, "")), "plain decimal"},
      {"position 0", wheel8, crlf_lines(with_line(kTriangles, 2, "0,4,5,6,7,8")), "outside"},
      {"position above S", wheel8, crlf_lines(with_line(kTriangles, 2, "9,4,5,6,7,8")), "outside"},
      {"position twice in a game", wheel8, crlf_lines(with_line(kTriangles, 2, "4,4,5,6,7,8")), "twice"},
      {"five positions", wheel8, crlf_lines(with_line(kTriangles, 2, "4,5,6,7,8")), "5 positions"},
      {"seven positions", wheel8, crlf_lines(with_line(kTriangles, 2, "1,2,4,5,6,7,8")), "7 positions"},
  };
}

// A correct text must produce no failure at all. For a faulty one it is enough that some failure
// contains the fragment, since one fault can lead to several messages; a failure for another
// reason alone counts as a misjudgement.
bool judged_right(const Case& c) {
  const auto report = check_system(c.system, c.text);
  if (c.fault.empty()) return report.failures.empty();
  for (const auto& failure : report.failures) {
    if (failure.find(c.fault) != std::string::npos) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> self_check_mistakes() {
  std::vector<std::string> mistakes;
  for (const auto& c : cases()) {
    if (!judged_right(c)) mistakes.push_back(c.name);
  }
  return mistakes;
}

// Builds the whole case list just to count it, so the number follows when cases are added.
int self_check_case_count() { return static_cast<int>(cases().size()); }

}  // namespace quorvix::wheel_check
