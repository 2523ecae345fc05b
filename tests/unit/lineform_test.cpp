/*
 * Feeds short texts to FieldReader and compares the fields, line numbers and error messages that
 * come out, then does the reverse with LineWriter. Two tables drive the parameterized tests: one
 * lists content with the fields it must yield, the other lists content with the reads to make and
 * the exact message the failing read must give. A reader moves forward with each read, so the
 * calls in a test must follow the order of the fields in its content. The plain tests cover line
 * counting, rounding, whole numbers and reading in pieces. The last test joins both halves by
 * reading back what LineWriter wrote.
 */
#include "common/files/lineform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "common/files/file_error.h"
#include "tests/support/error_text.h"

namespace quorvix {
namespace {

using testing::error_text;

// Expected messages below spell this name out, so changing it here breaks all of them.
constexpr const char* kSource = "a/numbers.zyn";

// One expected field: text is read with read_text, a float with read_number.
using Field = std::variant<std::string, float>;

struct StreamCase {
  // Becomes the end of the test's name, so it must be unique within the table and hold only
  // letters, digits and underscores.
  const char* name;
  std::string content;
  // The type held decides the call: S("5") would be fetched with read_text and 5.0f with
  // read_number.
  std::vector<Field> fields;
};

class FieldStream : public ::testing::TestWithParam<StreamCase> {};

TEST_P(FieldStream, ReadsEveryFieldThenIsAtEnd) {
  const StreamCase& c = GetParam();
  FieldReader reader(c.content, kSource);
  for (std::size_t i = 0; i < c.fields.size(); ++i) {
    // Stops the case at once, because a read at the end throws and would hide which field was
    // missing.
    ASSERT_FALSE(reader.at_end()) << "before field " << i;
    if (const auto* text = std::get_if<std::string>(&c.fields[i])) {
      EXPECT_EQ(reader.read_text(), *text) << "field " << i;
    } else {
      // Exact comparison works because the values in the table, such as .25 and 12.5, have exact
      // binary forms.
      EXPECT_EQ(reader.read_number(), std::get<float>(c.fields[i])) << "field " << i;
    }
  }
  // Holds even when blank lines or an end mark are left over: after the 1 of TrailingBlankLines,
  // three more line ends follow.
  EXPECT_TRUE(reader.at_end());
}

using S = std::string;

// A blank ends a number but belongs to bare text: "5 6  7" is three fields, while "d e" is one and
// loses only its outer blanks. In EmptyFields the first comma closes the quoted field and the
// second closes an empty one, giving two empty texts before the 1. The literal of
// EndMarkEndsAField is split in two because a hex escape takes in all hex digits that follow, so a
// joined 9 would become part of the escape.
INSTANTIATE_TEST_SUITE_P(
    LineForm, FieldStream,
    ::testing::Values(StreamCase{"QuotedComma", "\"a,b\",5\r\n", {S("a,b"), 5.0f}},
                      StreamCase{"CrLf", "\"A\",\"N\"\r\n3,4\r\n", {S("A"), S("N"), 3.0f, 4.0f}},
                      StreamCase{"LoneLf", "\"A\"\n5\n6", {S("A"), 5.0f, 6.0f}},
                      StreamCase{"LoneCr", "\"A\"\r5\r", {S("A"), 5.0f}},
                      StreamCase{"BlanksAroundFields",
                                 "  \"A\"  ,  5  ,  bare text  \r\n\t7\t,\"B\" \r\n",
                                 {S("A"), 5.0f, S("bare text"), 7.0f, S("B")}},
                      StreamCase{"BlanksInsideQuotesKept", "\" x , y \"", {S(" x , y ")}},
                      StreamCase{
                          "RecordOverTwoLines",
                          "\"010589\",5,12,23\r\n34,40,41,7,0\r\n",
                          {S("010589"), 5.0f, 12.0f, 23.0f, 34.0f, 40.0f, 41.0f, 7.0f, 0.0f}},
                      StreamCase{"NumbersSeparatedByBlanks", "5 6  7\r\n", {5.0f, 6.0f, 7.0f}},
                      StreamCase{"BareTextToComma", "abc,d e\r\n", {S("abc"), S("d e")}},
                      StreamCase{"EmptyFields", "\"\",,1", {S(""), S(""), 1.0f}},
                      StreamCase{"NumberForms",
                                 "-3,+4,.25,12.5,007,5.,-.5",
                                 {-3.0f, 4.0f, 0.25f, 12.5f, 7.0f, 5.0f, -0.5f}},
                      StreamCase{"TrailingBlankLines", "1\r\n\r\n  \r\n\n", {1.0f}},
                      StreamCase{"OnlyBlankLines", "\r\n \r\n\n", {}}, StreamCase{"Empty", "", {}},
                      // Ctrl-Z, the old end-of-file mark, ends the content
                      // wherever it stands; what follows it is never read.
                      StreamCase{"EndMarkAfterLastLine", "1,2\r\n\x1a", {1.0f, 2.0f}},
                      StreamCase{"EndMarkThenGarbage", "\"A\"\r\n\x1a\"B\",x\x1a", {S("A")}},
                      StreamCase{"EndMarkEndsAField",
                                 "5,7\x1a"
                                 "9",
                                 {5.0f, 7.0f}},
                      StreamCase{"EndMarkAlone", "\x1a", {}}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

// A reader primed with `reads`: 't' for read_text, 'n' for read_number, 'i'
// for read_integer, 'w' for read_whole, in order.
void read_fields(FieldReader& reader, std::string_view reads) {
  // The values read are dropped. The first read that throws leaves the loop, and a letter outside
  // the four is passed over without a read.
  for (char kind : reads) {
    if (kind == 't') reader.read_text();
    if (kind == 'n') reader.read_number();
    if (kind == 'i') reader.read_integer();
    if (kind == 'w') reader.read_whole();
  }
}

struct MalformedCase {
  const char* name;
  std::string content;
  // Letters for read_fields, up to and including the read that must fail: "tn" in EmptyNumber
  // reads "A" first and fails on the empty number.
  std::string reads;
  // Compared as a whole, so the file name, the line number and the quoted field must all match.
  std::string message;
};

class MalformedField : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedField, IsAFormatErrorNamingFileAndLine) {
  const MalformedCase& c = GetParam();
  FieldReader reader(c.content, kSource);
  EXPECT_EQ(error_text<FormatError>([&] { read_fields(reader, c.reads); }), c.message);
}

// 40 characters is the longest field a message shows uncut: LongFieldCut has 61 and appears as its
// first 40 followed by dots. One more 9 here would change the expected text.
const std::string kLongDigits(40, '9');  // beyond single precision, within the shown length

INSTANTIATE_TEST_SUITE_P(
    LineForm, MalformedField,
    ::testing::Values(
        MalformedCase{"LetterBeforeDigit", "1\r\n2\r\nx5\r\n", "nnn",
                      "a/numbers.zyn, line 3: \"x5\" is not a number"},
        MalformedCase{"LetterAfterDigit", "12a,3", "n",
                      "a/numbers.zyn, line 1: \"12a\" is not a number"},
        MalformedCase{"TwoPoints", "1.2.3", "n",
                      "a/numbers.zyn, line 1: \"1.2.3\" is not a number"},
        MalformedCase{"Exponent", "1E+07", "n", "a/numbers.zyn, line 1: \"1E+07\" is not a number"},
        MalformedCase{"SignAlone", "- 5", "n", "a/numbers.zyn, line 1: \"-\" is not a number"},
        MalformedCase{"PointAlone", ".", "n", "a/numbers.zyn, line 1: \".\" is not a number"},
        MalformedCase{"DoubleSign", "--1", "n", "a/numbers.zyn, line 1: \"--1\" is not a number"},
        MalformedCase{"EmptyNumber", "\"A\",,5", "tn",
                      "a/numbers.zyn, line 1: \"\" is not a number"},
        MalformedCase{"QuotedNumber", "\"5\"", "n",
                      "a/numbers.zyn, line 1: the quoted text \"5\" is not a number"},
        MalformedCase{"QuotedWhole", "\r\n\"062682\",5", "w",
                      "a/numbers.zyn, line 2: the quoted text \"062682\" is not a number"},
        MalformedCase{"HalfIsNotWhole", "3.5", "w",
                      "a/numbers.zyn, line 1: \"3.5\" is not a whole number"},
        MalformedCase{"TinyFractionIsNotWhole", "2.0001", "w",
                      "a/numbers.zyn, line 1: \"2.0001\" is not a whole number"},
        MalformedCase{"WholeOutOfRange", "3000000000", "w",
                      "a/numbers.zyn, line 1: the number \"3000000000\" is too large"},
        MalformedCase{"WholeNotANumber", "4x", "w",
                      "a/numbers.zyn, line 1: \"4x\" is not a number"},
        MalformedCase{"EndMarkCutsARecord", "\"A\",\x1a\"N\"", "tt",
                      "a/numbers.zyn, line 1: the file ends in the middle of a record"},
        MalformedCase{"ControlCharactersMasked", "7\r\nx\x01\x1b[2J", "nn",
                      "a/numbers.zyn, line 2: \"x??[2J\" is not a number"},
        MalformedCase{
            "LongFieldCut", "1" + std::string(60, 'x'), "n",
            "a/numbers.zyn, line 1: \"1" + std::string(39, 'x') + "...\" is not a number"},
        MalformedCase{"FloatOutOfRange", kLongDigits, "n",
                      "a/numbers.zyn, line 1: \"" + kLongDigits + "\" is out of range"},
        MalformedCase{"IntegerOutOfRange", "\r\n3000000000", "i",
                      "a/numbers.zyn, line 2: the number 3E+09 is too large"},
        MalformedCase{"UnterminatedQuote", "\"A\",\r\n\"abc\r\n5\r\n", "tt",
                      "a/numbers.zyn, line 2: a quoted field has no closing quote"},
        MalformedCase{"TextAfterQuote", "\"ab\"cd,5", "t",
                      "a/numbers.zyn, line 1: unexpected text after the quoted field \"ab\""},
        MalformedCase{"RecordCutShort", "\"A\",\"N\"\r\n5\r\n\r\n", "ttnn",
                      "a/numbers.zyn, line 2: the file ends in the middle of a record"},
        MalformedCase{"TextAtEnd", "", "t",
                      "a/numbers.zyn, line 1: the file ends in the middle of a record"},
        MalformedCase{"TrailingCommaThenEnd", "\"A\",", "tt",
                      "a/numbers.zyn, line 1: the file ends in the middle of a record"}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

TEST(FieldReader, BlanksThenLineEndAfterQuoteAreASeparator) {
  // If the blanks and the line end counted as two separators, an empty field would come between A
  // and B.
  FieldReader reader("\"A\"   \r\n\"B\"  ", kSource);
  EXPECT_EQ(reader.read_text(), "A");
  EXPECT_EQ(reader.read_text(), "B");
  EXPECT_TRUE(reader.at_end());
}

TEST(FieldReader, CountsLinesThroughQuotedLineEnds) {
  FieldReader reader("\"two\r\nlines\",\r\nx", kSource);
  EXPECT_EQ(reader.read_text(), "two\r\nlines");
  EXPECT_EQ(error_text<FormatError>([&] { reader.read_number(); }),
            "a/numbers.zyn, line 3: \"x\" is not a number");
}

TEST(FieldReader, RejectFieldNamesTheLineOfTheLastField) {
  FieldReader reader("1,\r\n\"10589\"\r\n", kSource);
  reader.read_number();
  reader.read_text();
  EXPECT_EQ(reader.line(), 3);
  EXPECT_EQ(error_text<FormatError>([&] { reader.reject_field("bad date"); }),
            "a/numbers.zyn, line 2: bad date");
}

TEST(FieldReader, IntegersRoundHalvesAwayFromZero) {
  // The pair 2.5 and -2.5 tells this rule from the others: rounding halves to even would give 2
  // and -2, and adding a half before rounding down would give -2 for the second.
  const std::vector<std::pair<std::string, int>> cases = {
      {"49", 49}, {"2.4", 2}, {"2.5", 3}, {"-2.5", -3}, {"-0.4", 0}, {"+7", 7}, {".5", 1}};
  for (const auto& [text, expected] : cases) {
    FieldReader reader(text, kSource);
    EXPECT_EQ(reader.read_integer(), expected) << text;
  }
}

TEST(FieldReader, WholeNumbersAreExact) {
  // A fraction of zeros still counts as whole, so "5.00" is 5. The last value is the int limit,
  // which a float cannot hold: it would round to 2147483648, so a detour through single precision
  // would show here.
  const std::vector<std::pair<std::string, int>> cases = {
      {"49", 49}, {"+7", 7}, {"-3", -3},
      {"007", 7}, {"5.", 5}, {"5.00", 5},
      {".0", 0},  {"-0", 0}, {"2147483647", 2147483647}};
  for (const auto& [text, expected] : cases) {
    FieldReader reader(text, kSource);
    EXPECT_EQ(reader.read_whole(), expected) << text;
  }
}

// The bytes of `content` one piece of `size` at a time.
PieceReader pieces_of(std::string content, std::size_t size) {
  // The position lives in the closure and moves with each call, so a source is used up by one
  // reader and each reader below gets its own.
  return [content = std::move(content), size, at = std::size_t{0}](char* into,
                                                                   std::size_t room) mutable {
    // The last piece may be shorter than asked for. Once the content is used up this is 0, the one
    // sign of the end that content without an end mark gives.
    const std::size_t got = std::min({size, room, content.size() - at});
    content.copy(into, got, at);
    at += got;
    return got;
  };
}

// Read in pieces, a file gives the fields and lines it gives whole: fields
// and line ends that straddle pieces, and files far longer than one piece.
TEST(FieldReader, ReadsInPiecesAsWhole) {
  std::string many;
  // Makes 297780 bytes: six fixed characters per line plus each number twice, more than four
  // pieces of the largest size below.
  for (int i = 0; i < 20000; ++i)
    many += "\"" + std::to_string(i) + "\",\t" + std::to_string(i) + "\r\n";
  const std::string bad_end = "\"A\",\"a b\"\r\n7 8,\r\n\r\n9\r\n\"x";
  // Size 1 parts each carriage return from its line feed, which must still count as one line end.
  for (std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{7}, std::size_t{65536}}) {
    FieldReader reader(pieces_of(many + "\x1a", size), kSource);
    for (int i = 0; i < 20000; ++i) {
      // Stops at the first mismatch, since one lost field would make thousands of later ones fail
      // too.
      ASSERT_EQ(reader.read_text(), std::to_string(i)) << size;
      ASSERT_EQ(reader.read_whole(), i) << size;
    }
    EXPECT_TRUE(reader.at_end());
    // Counting starts at 1 and 20000 line ends have been passed.
    EXPECT_EQ(reader.line(), 20001);
    FieldReader short_one(pieces_of(bad_end, size), kSource);
    EXPECT_EQ(short_one.read_text(), "A");
    EXPECT_EQ(short_one.read_text(), "a b");
    EXPECT_EQ(short_one.read_whole(), 7);
    EXPECT_EQ(short_one.read_whole(), 8);
    EXPECT_EQ(short_one.read_whole(), 9);
    EXPECT_EQ(error_text<FormatError>([&] { short_one.read_text(); }),
              "a/numbers.zyn, line 5: a quoted field has no closing quote");
  }
}

TEST(LineWriter, WritesTheFileFormExactly) {
  // The same zero is quoted when given as text and bare when given as a number, which is how the
  // reader tells them apart.
  EXPECT_EQ(LineWriter().text("A").text("N").text("0").number(0).number(49).finish(),
            "\"A\",\"N\",\"0\",0,49\r\n");
  EXPECT_EQ(LineWriter().text("a,b").text("").finish(), "\"a,b\",\"\"\r\n");
  EXPECT_EQ(LineWriter().number(-3).number(0.25f).number(152).finish(), "-3,.25,152\r\n");
  // Whole numbers stay plain decimal at any size; a float would turn 10000000 into "1E+07".
  EXPECT_EQ(LineWriter().integer(10000000).integer(-7).integer(0).finish(), "10000000,-7,0\r\n");
  // A line without fields reads back as a blank line, which the reader skips.
  EXPECT_EQ(LineWriter().finish(), "\r\n");
}

TEST(LineWriter, RefusesTextWithADoubleQuote) {
  LineWriter line;
  // The reader takes the next double quote as the closing one, so such text could not be read
  // back.
  EXPECT_THROW(line.text("say \"hi\""), std::invalid_argument);
}

TEST(LineWriter, WhatItWritesReadsBack) {
  const std::string line = LineWriter().text(" C ").text("x,y").number(-12).number(1.5f).finish();
  // Two copies in a row show that the written line end also separates one record from the next.
  FieldReader reader(line + line, kSource);
  for (int copy = 0; copy < 2; ++copy) {
    EXPECT_EQ(reader.read_text(), " C ");
    EXPECT_EQ(reader.read_text(), "x,y");
    EXPECT_EQ(reader.read_number(), -12.0f);
    EXPECT_EQ(reader.read_number(), 1.5f);
  }
  EXPECT_TRUE(reader.at_end());
}

}  // namespace
}  // namespace quorvix
