// Assertions on screens and printouts that explain themselves: on failure they
// print the whole screen (text and colours) or a line-by-line difference of
// the printout, so no test has to dump anything by hand. Each returns a gtest
// AssertionResult, used as EXPECT_TRUE(shows(...)) or ASSERT_TRUE(...).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/console/screen.h"
#include "tests/support/colour_names.h"

namespace quorvix::testing {

using Lines = std::vector<std::string>;

// The screen as text and colours, readable: a column ruler, then each row as
// its 80 characters between bars (CP437 glyphs as their Unicode pictures),
// followed by its runs of colours as [first-last fg,bg] (a blinking
// foreground as 16-31, as the programs set it); the border and the cursor.
std::string screen_dump(const Screen& screen);

// `length` cells of row `row` from `column` as screen_dump writes them (CP437
// glyphs as their Unicode pictures, in UTF-8).
std::string readable_cells(const Screen& screen, int row, int column, int length);

// The colours of a cell, or of the cell at (row, column), as the programs set
// them: a blinking foreground as 16-31.
Colours colours_of(const Cell& cell);
Colours colours_at(const Screen& screen, int row, int column);

// Whether the screen shows `text` at (row, column).
::testing::AssertionResult shows(const Screen& screen, int row, int column,
                                 std::string_view text);
// ... and every one of its cells in `colours` (a blinking foreground as 16-31):
//   EXPECT_TRUE(shows(s.screen(), 3, 31, " M A I N  M E N U ", kYellowOnBlack));
::testing::AssertionResult shows(const Screen& screen, int row, int column, std::string_view text,
                                 Colours colours);

// Whether row `row` shows `text` anywhere.
::testing::AssertionResult shows_in_row(const Screen& screen, int row, std::string_view text);

// Whether rows `first` to `last`, read as one text, hold `text`: a message
// the screen wraps over several rows. Each row (its `width` cells from
// `column`) is read without its leading and trailing blanks, and the rows
// that are not empty are joined by one blank:
//   EXPECT_TRUE(shows_in_rows(s.screen(), 11, 14, "a/numbers.zyn, line 3"));
::testing::AssertionResult shows_in_rows(const Screen& screen, int first, int last,
                                         std::string_view text, int column = 1,
                                         int width = kColumns);

// Whether rows `first` to `last` read `rows`, one text per row, each compared
// without its trailing blanks:
//   EXPECT_TRUE(shows_rows(s.screen(), 7, 9, {"  ONE", "", "  TWO"}));
::testing::AssertionResult shows_rows(const Screen& screen, int first, int last,
                                      const Lines& rows);

// Whether `shown` is the `expected` screen, text, colours, border and cursor;
// on failure the first row of their dumps that differs, with the rows around it.
::testing::AssertionResult same_screen(const Screen& expected, const Screen& shown);

// Whether `printed` holds exactly the `expected` lines. On failure: the line
// counts and the first line that differs, marked, with the lines around it
// (a form feed shows as <FF>, every line in quotes so trailing blanks show).
::testing::AssertionResult same_lines(const Lines& expected, const Lines& printed);

}  // namespace quorvix::testing
