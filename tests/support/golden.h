// Expected printouts and screens kept as files under tests/golden/: the
// expectation is data, read and checked once by a person, not rebuilt by the
// test with the code's own rules (which would pass on the code's own faults).
//
//   EXPECT_TRUE(matches_golden_printout("printouts/spot_trend.txt", s.printout_lines()));
//   EXPECT_TRUE(matches_golden_screen("screens/analysis_menu.txt", s.screen()));
//
// A golden printout holds the printed lines, one a line (LF), a form feed on
// a line of its own; a golden screen holds screen_dump(): every row as text
// between bars with its runs of colours, the border and the cursor, so a
// wrong colour fails as surely as a wrong character. On failure the checks
// show the first line that differs with the lines around it (and, for a
// screen, the whole screen as it is).
//
// After an intended change of a printout or a screen, run the tests with
// QUORVIX_UPDATE_GOLDEN=1 in the environment: every golden check then writes
// what it was given over its file and passes. Read the difference
// (git diff tests/golden) before committing it: the file is the expectation.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "common/console/screen.h"
#include "tests/support/checks.h"

namespace quorvix::testing {

// The file of golden `name` ("printouts/spot_trend.txt") in tests/golden/; an
// absolute path is taken as it stands (the harness's own tests).
std::filesystem::path golden_path(std::string_view name);

// Whether QUORVIX_UPDATE_GOLDEN=1 asks the checks to rewrite their files.
bool updating_golden_files();

// Whether `text` is the content of golden `name`, byte for byte.
::testing::AssertionResult matches_golden_text(std::string_view name, std::string_view text);

// Whether `printed` are the lines of golden printout `name`.
::testing::AssertionResult matches_golden_printout(std::string_view name, const Lines& printed);

// Whether `screen`, text and colours, is golden screen `name`.
::testing::AssertionResult matches_golden_screen(std::string_view name, const Screen& screen);

}  // namespace quorvix::testing
