#include "analysis/box_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/checks.h"

namespace quorvix {
namespace {

using testing::Lines;

Lines box_of(const std::vector<std::string>& texts) { return explanation_box_lines(texts); }

// A line of the box: the text padded to 75 places between "* " and " *".
std::string framed(const std::string& text) {
  return "* " + text + std::string(75 - text.size(), ' ') + " *";
}

const std::string kFull75 = std::string(70, 'a') + " bbbb";  // a full line

TEST(ExplanationBoxLines, TextsThatFitKeepTheirLinesAndBlanks) {
  EXPECT_TRUE(testing::same_lines(
      {framed("Columns 2 thru 24 show  the skip"), framed(kFull75), framed("")},
      box_of({"Columns 2 thru 24 show  the skip", kFull75, ""})));
}

// One place too many: the line's doubled blanks give it up; the next line stays.
TEST(ExplanationBoxLines, ALongLineFirstGivesUpItsDoubledBlanks) {
  const std::string text = std::string(58, 'a') + " of  the  last  4210";
  ASSERT_EQ(text.size(), 78u);
  EXPECT_TRUE(testing::same_lines(
      {framed(std::string(58, 'a') + " of the last 4210"), framed("has hit")},
      box_of({text, "has hit"})));
}

// Without blanks to spare the last words go on to the next line, which does
// the same in turn; the last line's room takes them in.
TEST(ExplanationBoxLines, WordsTooManyMoveDownTheBox) {
  const std::string first = std::string(70, 'a') + " 102 from";
  const std::string second = std::string(66, 'c') + " the last";
  EXPECT_TRUE(testing::same_lines(
      {framed(std::string(70, 'a') + " 102"), framed("from " + std::string(66, 'c') + " the"),
       framed("last times.")},
      box_of({first, second, "times."})));
}

// Words left over after the last line fill lines of their own, the box's frame
// kept on every line.
TEST(ExplanationBoxLines, WordsLeftOverMakeLinesOfTheirOwn) {
  const Lines lines = box_of({kFull75 + " 27586 times, (column 4) etc.", kFull75});
  EXPECT_TRUE(testing::same_lines(
      {framed(kFull75), framed("27586 times, (column 4) etc."), framed(kFull75)},
      lines));
  for (const std::string& line : lines) EXPECT_EQ(line.size(), 79u) << line;
}

}  // namespace
}  // namespace quorvix
