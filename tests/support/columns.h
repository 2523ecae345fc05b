// Checks by column of printed and shown tables, and a look for the overflow
// mark: whether every figure of a table stands under its label, and whether
// any "%" stands before a figure. On failure they name the line, the figure
// and the columns.
//
//   EXPECT_TRUE(figures_under_labels(header, rows, {.first = 1, .count = 25}));
//   EXPECT_TRUE(without_overflow_mark(s.printout_lines()));
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

#include "common/console/screen.h"
#include "tests/support/checks.h"

namespace quorvix::testing {

// The words of the header (runs of non-blank characters) that label the
// table's columns, and the words of each row that stand in them: word `first`
// to word `first + count - 1` of each, counted from 0.
struct LabelledColumns {
  std::size_t first = 0;
  std::size_t count = 0;
};

// Whether, for each of `columns`, the rows' words stand under the header's
// label: each overlaps the columns of its label and none of the labels beside
// it, and all of them end in one column (right-aligned, as the pictures
// write them). Rows that are empty are passed over.
::testing::AssertionResult figures_under_labels(std::string_view header, const Lines& rows,
                                                LabelledColumns columns);

// Whether no line holds a "%" followed by a digit or a minus sign (a figure
// written by the overflow rule of the pictures).
::testing::AssertionResult without_overflow_mark(const Lines& lines);
// The same over every row of a screen.
::testing::AssertionResult without_overflow_mark(const Screen& screen);

}  // namespace quorvix::testing
