/*
 * Pins down which bytes are turned into \xNN text and which pass through unchanged. Each table row
 * pairs a text with the exact form expected: valid UTF-8 is kept, while controls and malformed
 * bytes are escaped one by one. A separate test covers the variant that keeps line feeds.
 */
#include "common/text/printable.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvix {
namespace {

struct PrintableCase {
  const char* name;
  std::string text;
  std::string shown;
};

void PrintTo(const PrintableCase& c, std::ostream* out) { *out << c.name; }

class Printable : public ::testing::TestWithParam<PrintableCase> {};

// The second check needs backslashes to pass through: were they escaped too, \x1b would change
// again.
TEST_P(Printable, EscapesWhatATerminalWouldObey) {
  EXPECT_EQ(printable(GetParam().text), GetParam().shown);
  // Escaped once, nothing is left to escape.
  EXPECT_EQ(printable(GetParam().shown), GetParam().shown);
}

// The "controls" row passes its length, 10, because a plain literal would end at the \0.
// "\xC2\x9B" stands apart from "2J" because the hex escape would otherwise take in the 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, Printable,
    ::testing::Values(
        PrintableCase{"plain", "lotto 6/49, \"Ball 1\"", "lotto 6/49, \"Ball 1\""},
        PrintableCase{"utf8", "Gewinnzahl \xC3\xBC \xE2\x82\xAC \xF0\x9F\x8E\xB2",
                      "Gewinnzahl \xC3\xBC \xE2\x82\xAC \xF0\x9F\x8E\xB2"},
        PrintableCase{"escape sequence", "\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        PrintableCase{"controls", std::string("a\0b\tc\rd\ne\x7f", 10),
                      "a\\x00b\\x09c\\x0dd\\x0ae\\x7f"},
        PrintableCase{"c1 control",
                      "\xC2\x9B"
                      "2J \xC2\xA0",
                      "\\xc2\\x9b2J \xC2\xA0"},
        PrintableCase{"stray continuation", "\x80x", "\\x80x"},
        PrintableCase{"cut short", "ab\xE2\x82", "ab\\xe2\\x82"},
        PrintableCase{"overlong", "\xC0\xAF \xE0\x80\xAF", "\\xc0\\xaf \\xe0\\x80\\xaf"},
        PrintableCase{"surrogate", "\xED\xA0\x80", "\\xed\\xa0\\x80"},
        PrintableCase{"past U+10FFFF", "\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        PrintableCase{"latin-1", "M\xFCnchen", "M\\xfcnchen"}));

// The carriage return before a line feed is still escaped, as \x0d.
TEST(Printable, KeepsTheLineFeedsOfAMessageOfSeveralLinesWhenAsked) {
  EXPECT_EQ(printable_lines("looked in:\n  \x1b[2Jdata\r\n"), "looked in:\n  \\x1b[2Jdata\\x0d\n");
  EXPECT_EQ(printable("a\nb"), "a\\x0ab");
}

}  // namespace
}  // namespace quorvix
