/*
 * Runs typed answers through drawing_range_of and compares the count and text it returns. A whole
 * number from ten up to the recorded drawings is taken with its text as typed; an empty answer,
 * zero or letters alone give all the drawings, and the other entries give no range.
 */
#include "common/ui/range_question.h"

#include <gtest/gtest.h>

namespace quorvix {
namespace {

struct RangeCase {
  std::string typed;
  int count;  // 0: a wrong entry
  std::string text;
};

class DrawingRangeOf : public ::testing::TestWithParam<RangeCase> {};

// Over 120 recorded drawings.
TEST_P(DrawingRangeOf, ReadsTheAnswerAsANumber) {
  const std::optional<DrawingRange> range = drawing_range_of(GetParam().typed, 120);
  // A count of 0 can mark a refusal because even a typed "0" gives 120.
  if (GetParam().count == 0) {
    EXPECT_FALSE(range.has_value()) << GetParam().typed;
    return;
  }
  ASSERT_TRUE(range.has_value()) << GetParam().typed;
  EXPECT_EQ(range->count, GetParam().count);
  EXPECT_EQ(range->text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DrawingRangeOf,
    ::testing::Values(RangeCase{"25", 25, "25"}, RangeCase{"10", 10, "10"},
                      RangeCase{"120", 120, "120"}, RangeCase{"", 120, " 120"},
                      RangeCase{"0", 120, " 120"}, RangeCase{"abc", 120, " 120"},
                      RangeCase{"12.0", 12, "12.0"}, RangeCase{"25 drawings", 25, "25 drawings"},
                      RangeCase{"9", 0, ""}, RangeCase{"121", 0, ""}, RangeCase{"-5", 0, ""},
                      RangeCase{"12.5", 0, ""}, RangeCase{".5", 0, ""}));

// A typed 5 is below the minimum of ten although it equals the whole history.
TEST(DrawingRangeOf, FewerThanTenRecordedAllowOnlyAll) {
  EXPECT_FALSE(drawing_range_of("5", 5).has_value());
  EXPECT_EQ(drawing_range_of("", 5)->count, 5);
}

}  // namespace
}  // namespace quorvix
