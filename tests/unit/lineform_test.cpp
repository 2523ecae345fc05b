#include "common/files/lineform.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "common/files/file_error.h"

namespace quorvix {
namespace {

constexpr const char* kSource = "a/numbers.zyn";

// One expected field: text is read with read_text, a float with read_number.
using Field = std::variant<std::string, float>;

struct StreamCase {
  const char* name;
  std::string content;
  std::vector<Field> fields;
};

class FieldStream : public ::testing::TestWithParam<StreamCase> {};

TEST_P(FieldStream, ReadsEveryFieldThenIsAtEnd) {
  const StreamCase& c = GetParam();
  FieldReader reader(c.content, kSource);
  for (std::size_t i = 0; i < c.fields.size(); ++i) {
    ASSERT_FALSE(reader.at_end()) << "before field " << i;
    if (const auto* text = std::get_if<std::string>(&c.fields[i])) {
      EXPECT_EQ(reader.read_text(), *text) << "field " << i;
    } else {
      EXPECT_EQ(reader.read_number(), std::get<float>(c.fields[i])) << "field " << i;
    }
  }
  EXPECT_TRUE(reader.at_end());
}

using S = std::string;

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
                      StreamCase{"OnlyBlankLines", "\r\n \r\n\n", {}}, StreamCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A reader primed with `reads`: 't' for read_text, 'n' for read_number, 'i'
// for read_integer, in order.
void read_fields(FieldReader& reader, std::string_view reads) {
  for (char kind : reads) {
    if (kind == 't') reader.read_text();
    if (kind == 'n') reader.read_number();
    if (kind == 'i') reader.read_integer();
  }
}

// The message of the FormatError `action` throws, or "no error".
template <typename Action>
std::string format_error_of(Action action) {
  try {
    action();
  } catch (const FormatError& error) {
    return error.what();
  }
  return "no error";
}

struct MalformedCase {
  const char* name;
  std::string content;
  std::string reads;
  std::string message;
};

class MalformedField : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedField, IsAFormatErrorNamingFileAndLine) {
  const MalformedCase& c = GetParam();
  FieldReader reader(c.content, kSource);
  EXPECT_EQ(format_error_of([&] { read_fields(reader, c.reads); }), c.message);
}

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
                      "a/numbers.zyn, line 1: \"\"5\"\" is not a number"},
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
    [](const auto& info) { return std::string(info.param.name); });

TEST(FieldReader, BlanksThenLineEndAfterQuoteAreASeparator) {
  FieldReader reader("\"A\"   \r\n\"B\"  ", kSource);
  EXPECT_EQ(reader.read_text(), "A");
  EXPECT_EQ(reader.read_text(), "B");
  EXPECT_TRUE(reader.at_end());
}

TEST(FieldReader, CountsLinesThroughQuotedLineEnds) {
  FieldReader reader("\"two\r\nlines\",\r\nx", kSource);
  EXPECT_EQ(reader.read_text(), "two\r\nlines");
  EXPECT_EQ(format_error_of([&] { reader.read_number(); }),
            "a/numbers.zyn, line 3: \"x\" is not a number");
}

TEST(FieldReader, RejectFieldNamesTheLineOfTheLastField) {
  FieldReader reader("1,\r\n\"10589\"\r\n", kSource);
  reader.read_number();
  reader.read_text();
  EXPECT_EQ(reader.line(), 3);
  EXPECT_EQ(format_error_of([&] { reader.reject_field("bad date"); }),
            "a/numbers.zyn, line 2: bad date");
}

TEST(FieldReader, IntegersRoundHalvesAwayFromZero) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"49", 49}, {"2.4", 2}, {"2.5", 3}, {"-2.5", -3}, {"-0.4", 0}, {"+7", 7}, {".5", 1}};
  for (const auto& [text, expected] : cases) {
    FieldReader reader(text, kSource);
    EXPECT_EQ(reader.read_integer(), expected) << text;
  }
}

TEST(LineWriter, WritesTheFileFormExactly) {
  EXPECT_EQ(LineWriter().text("A").text("N").text("0").number(0).number(49).finish(),
            "\"A\",\"N\",\"0\",0,49\r\n");
  EXPECT_EQ(LineWriter().text("a,b").text("").finish(), "\"a,b\",\"\"\r\n");
  EXPECT_EQ(LineWriter().number(-3).number(0.25f).number(152).finish(), "-3,.25,152\r\n");
  // Whole numbers stay plain decimal at any size; a float would turn 10000000 into "1E+07".
  EXPECT_EQ(LineWriter().integer(10000000).integer(-7).integer(0).finish(), "10000000,-7,0\r\n");
  EXPECT_EQ(LineWriter().finish(), "\r\n");
}

TEST(LineWriter, RefusesTextWithADoubleQuote) {
  LineWriter line;
  EXPECT_THROW(line.text("say \"hi\""), std::invalid_argument);
}

TEST(LineWriter, WhatItWritesReadsBack) {
  const std::string line = LineWriter().text(" C ").text("x,y").number(-12).number(1.5f).finish();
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
