#include "common/text/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace quorvix {
namespace {

struct DigitsCase {
  float value;
  const char* digits;  // the file form; the screen form adds the sign place and a blank
};

class NumberTextTest : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(NumberTextTest, DigitsScreenAndStringForms) {
  const auto& c = GetParam();
  const std::string digits = c.digits;
  const bool negative = digits[0] == '-';
  const std::string sign_place = negative ? "" : " ";
  EXPECT_EQ(number_digits(c.value), digits);
  EXPECT_EQ(str_text(c.value), sign_place + digits);
  EXPECT_EQ(number_text(c.value), sign_place + digits + " ");
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    ::testing::Values(
        DigitsCase{0.0f, "0"}, DigitsCase{-0.0f, "0"}, DigitsCase{7.0f, "7"},
        DigitsCase{-3.0f, "-3"}, DigitsCase{100.0f, "100"}, DigitsCase{49.0f, "49"},
        DigitsCase{0.5f, ".5"}, DigitsCase{-0.25f, "-.25"}, DigitsCase{1.0f / 3.0f, ".3333333"},
        DigitsCase{2.0f / 3.0f, ".6666667"}, DigitsCase{0.1f, ".1"},
        // 0.1f + 0.2f reads back only as .30000001: cut to seven digits.
        DigitsCase{0.1f + 0.2f, ".3"}, DigitsCase{123456.7f, "123456.7"},
        DigitsCase{1234567.0f, "1234567"}, DigitsCase{-1234567.0f, "-1234567"},
        // Eight significant digits round half up to seven.
        DigitsCase{1234567.5f, "1234568"}, DigitsCase{9999999.0f, "9999999"},
        // Whole numbers of eight or more digits take the exponent form.
        DigitsCase{12345678.0f, "1.234568E+07"}, DigitsCase{1e7f, "1E+07"},
        DigitsCase{-1e7f, "-1E+07"}, DigitsCase{99999992.0f, "9.999999E+07"},
        DigitsCase{std::numeric_limits<float>::max(), "3.402824E+38"},
        // Fractions: leading zeros and digits after the point at most seven.
        DigitsCase{1e-7f, ".0000001"}, DigitsCase{1.5e-7f, "1.5E-07"},
        DigitsCase{0.0123f, ".0123"}, DigitsCase{0.01234567f, "1.234567E-02"},
        DigitsCase{-2.5e-8f, "-2.5E-08"}, DigitsCase{1e-30f, "1E-30"},
        DigitsCase{std::numeric_limits<float>::denorm_min(), "1E-45"},
        // Not numbers the suite computes, but they must print.
        DigitsCase{std::numeric_limits<float>::infinity(), "Inf"},
        DigitsCase{-std::numeric_limits<float>::infinity(), "-Inf"}));

TEST(NumberText, NotANumberPrintsWithoutSign) {
  EXPECT_EQ(number_text(std::numeric_limits<float>::quiet_NaN()), " NaN ");
}

struct ParseCase {
  const char* text;
  float value;
};

class TextToNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(TextToNumberTest, ReadsTheLeadingNumber) {
  const auto& c = GetParam();
  const float value = text_to_number(c.text);
  EXPECT_EQ(value, c.value) << '"' << c.text << '"';
  EXPECT_FALSE(std::signbit(value) && value == 0.0f) << "negative zero from " << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextToNumberTest,
    ::testing::Values(ParseCase{"", 0.0f}, ParseCase{"   ", 0.0f}, ParseCase{"-", 0.0f},
                      ParseCase{"-0", 0.0f}, ParseCase{".", 0.0f}, ParseCase{"abc", 0.0f},
                      ParseCase{"- 5", 0.0f}, ParseCase{"49", 49.0f}, ParseCase{".5", 0.5f},
                      ParseCase{"+.25", 0.25f}, ParseCase{"12abc", 12.0f},
                      ParseCase{" +3", 3.0f}, ParseCase{"\t7", 7.0f},
                      ParseCase{"  -2.5x", -2.5f}, ParseCase{"1.2.3", 1.2f},
                      ParseCase{"5.", 5.0f}, ParseCase{"1E5", 1.0f},
                      ParseCase{"12 34", 12.0f}, ParseCase{"0.1", 0.1f},
                      // Correctly rounded: halfway between two floats goes to the even one.
                      ParseCase{"16777217", 16777216.0f},
                      ParseCase{"0.000000000000000000000000000000000000000000000000001", 0.0f},
                      ParseCase{"-1000000000000000000000000000000000000000000000000000",
                                -std::numeric_limits<float>::max()}));

TEST(TextToNumber, ReadsBackEveryFileForm) {
  for (const float value : {0.0f, 7.0f, -3.0f, 0.25f, 1234567.0f, 123456.7f, 1e-7f}) {
    EXPECT_EQ(text_to_number(number_digits(value)), value) << value;
  }
}

struct PictureCase {
  const char* picture;
  float value;
  const char* text;
};

class PictureTextTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureTextTest, RoundsAndAligns) {
  const auto& c = GetParam();
  EXPECT_EQ(picture_text(c.picture, c.value), c.text)
      << '"' << c.picture << "\" on " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureTextTest,
    ::testing::Values(
        PictureCase{"###", 7.0f, "  7"}, PictureCase{"###.##", 3.14159f, "  3.14"},
        PictureCase{"####", 1234.0f, "1234"}, PictureCase{"##", 0.0f, " 0"},
        PictureCase{"###.##", 0.5f, "  0.50"}, PictureCase{"##.##", 12.0f, "12.00"},
        // Halves away from zero, decided on the exact single-precision value.
        PictureCase{"#", 0.5f, "1"}, PictureCase{"#", 2.5f, "3"}, PictureCase{"##", -2.5f, "-3"},
        PictureCase{"###.##", 0.125f, "  0.13"}, PictureCase{"###.##", 1.375f, "  1.38"},
        PictureCase{"###.##", -0.125f, " -0.13"},
        // 2.675f is 2.67499995..., 12.345f is 12.3450002..., -1.005f is -1.00499999...
        PictureCase{"###.##", 2.675f, "  2.67"}, PictureCase{"##.##", 12.345f, "12.35"},
        PictureCase{"###.##", -1.005f, " -1.00"},
        // Negatives take a place for the minus; a value rounded to zero has none.
        PictureCase{"##", -7.0f, "-7"}, PictureCase{"###.##", -12.5f, "-12.50"},
        PictureCase{"###", -0.4f, "  0"}, PictureCase{"###.##", -0.004f, "  0.00"},
        // Too wide: the full rounded number after "%".
        PictureCase{"##", 123.0f, "%123"}, PictureCase{"#", -7.0f, "%-7"},
        PictureCase{"####", 9999.5f, "%10000"}, PictureCase{"###.##", 999.999f, "%1000.00"},
        PictureCase{"###.##", -123.45f, "%-123.45"},
        PictureCase{"###", 1e10f, "%10000000000"},
        // Whole numbers around the largest that single precision holds exactly.
        PictureCase{"###", -0.0f, "  0"}, PictureCase{"###", 1000.0f, "%1000"},
        PictureCase{"###", 16777215.0f, "%16777215"}, PictureCase{"###", 16777216.0f, "%16777216"},
        PictureCase{"###", -16777217.0f, "%-16777216"},
        // Other counts of places, and a picture with none before the point.
        PictureCase{"#####", 42.0f, "   42"}, PictureCase{".##", 0.5f, ".50"},
        PictureCase{".##", 1.5f, "%1.50"}));

TEST(PictureText, RejectsUnknownPictures) {
  for (const char* picture : {"", ".", "#.", "##.", "#.#.#", "##a", "9##", "###,##", " ###"}) {
    EXPECT_THROW(picture_text(picture, 1.0f), std::invalid_argument) << '"' << picture << '"';
  }
}

// The figures the suite holds under their pictures, in full: as picture_text
// up to the picture's width, then in as many places as they need, never with
// the overflow mark.
class PictureTextInFullTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureTextInFullTest, TakesThePlacesAFigureNeeds) {
  const auto& c = GetParam();
  EXPECT_EQ(picture_text_in_full(c.picture, c.value), c.text)
      << '"' << c.picture << "\" on " << c.value;
  if (std::string_view(c.text).size() == std::string_view(c.picture).size()) {
    EXPECT_EQ(picture_text(c.picture, c.value), c.text) << "within the picture, as picture_text";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureTextInFullTest,
    ::testing::Values(PictureCase{"###", 7.0f, "  7"}, PictureCase{"###", 999.0f, "999"},
                      PictureCase{"###", 1000.0f, "1000"}, PictureCase{"###", 4210.0f, "4210"},
                      PictureCase{"###", 99999.0f, "99999"}, PictureCase{"##", 102.0f, "102"},
                      PictureCase{"###.##", 601.4286f, "601.43"},
                      PictureCase{"###.##", 999.999f, "1000.00"},
                      PictureCase{"###.##", 27586.207f, "27586.21"},
                      PictureCase{"##.##", 99.994f, "99.99"}, PictureCase{"##.##", 99.995f, "100.00"},
                      PictureCase{"##.##", 601.714f, "601.71"}, PictureCase{"##", -123.0f, "-123"}));

TEST(PictureTextInFull, RejectsUnknownPicturesAsPictureTextDoes) {
  EXPECT_THROW(picture_text_in_full("#,##", 1.0f), std::invalid_argument);
}

// Whole counts right-aligned in a number of places, and the places of a
// column by its widest count.
TEST(CountText, RightAlignedAndNeverCut) {
  EXPECT_EQ(count_text(7, 3), "  7");
  EXPECT_EQ(count_text(999, 3), "999");
  EXPECT_EQ(count_text(4210, 3), "4210");
  EXPECT_EQ(count_text(100000, 4), "100000");
  EXPECT_EQ(count_text(0, 2), " 0");
  EXPECT_EQ(count_text(5, 0), "5");
  EXPECT_EQ(count_places(0, 3), 3);
  EXPECT_EQ(count_places(999, 3), 3);
  EXPECT_EQ(count_places(1000, 3), 4);
  EXPECT_EQ(count_places(99999, 2), 5);
  EXPECT_EQ(count_places(7, 4), 4);
}

TEST(PictureText, NonFiniteValuesDoNotCrash) {
  EXPECT_EQ(picture_text("###", std::numeric_limits<float>::infinity()), "Inf");
  EXPECT_EQ(picture_text("##", -std::numeric_limits<float>::infinity()), "%-Inf");
}

}  // namespace
}  // namespace quorvix
