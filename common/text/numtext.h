// Numbers as text: the one form in which numbers reach the screen, the printer
// and the data files, the text-to-number rule, and "###"-style pictures.
// Values are single precision throughout, as the suite computes them.
#pragma once

#include <string>
#include <string_view>

namespace quorvix {

// The digits of a value: shortest decimal form with at most 7 significant
// digits; no point for whole numbers; no zero before the point of a fraction
// (".5"); exponent form ("1E+07", "1.5E-08") when the fixed form would need
// more than 7 digits. A minus sign for a negative value, nothing otherwise.
// This is the data-file form: "49", "-3", ".25". Negative zero is "0"; NaN and
// infinity, which the suite never computes on purpose, are "NaN", "Inf", "-Inf".
std::string number_digits(float value);

// The screen and printer form of the plain write: a minus sign or one blank,
// the digits, one trailing blank. number_text(7) == " 7 ", number_text(-3) == "-3 ".
std::string number_text(float value);

// The form used when a number is turned into a string: like number_text
// without the trailing blank. str_text(7) == " 7".
std::string str_text(float value);

// Text to number: skips leading blanks, reads an optional sign, digits and a
// decimal point, stops at the first other character; text that does not begin
// with a number (the empty text included) gives 0. No exponent is read
// ("1E5" gives 1). The decimal text is rounded correctly to single precision;
// more digits than a float holds give the largest float (with the sign).
float text_to_number(std::string_view text);

// A number under a picture of '#' characters with an optional ".##" part
// ("#", "##", "###", "####", "##.##", "###.##"): rounded (halves away from
// zero, on the single-precision value) to the picture's decimals and
// right-aligned in the picture's width; a number too wide is written in full
// with "%" in front. Throws std::invalid_argument on any other picture.
std::string picture_text(std::string_view picture, float value);

// A figure the suite can hold (a drawing count, a count of hits, an average of
// them) under its picture, shown in full: as picture_text, but a number too
// wide for the picture takes the places it needs, without the "%" mark.
// picture_text_in_full("###", 4210) == "4210", ("##.##", 601.714f) == "601.71".
std::string picture_text_in_full(std::string_view picture, float value);

// A whole number right-aligned in `places` places, in full: with more digits
// than places it takes as many places as it has digits.
// count_text(7, 3) == "  7", count_text(4210, 3) == "4210".
std::string count_text(int count, int places);

// The places of a column of whole numbers whose picture has `places`: the
// picture's, or the digits of its widest figure `largest` when they are more,
// so that every figure of the column is shown in full under the same places.
// count_places(999, 3) == 3, count_places(4210, 3) == 4.
int count_places(int largest, int places);

}  // namespace quorvix
