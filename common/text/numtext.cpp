#include "common/text/numtext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace quorvix {

namespace {

constexpr int kMaxSignificantDigits = 7;

// A finite positive value as significant digits d1 d2 ... dn (no trailing
// zeros) and the decimal exponent of d1: value = d1.d2...dn x 10^exponent.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// Rounds a digit string to `count` digits, halves up (the digits are a
// magnitude, so this is away from zero). Returns true when the carry ran out
// of the first digit ("9999" -> "1000" with one more place before the point).
bool round_digits(std::string& digits, std::size_t count) {
  if (digits.size() <= count) return false;
  const bool up = digits[count] >= '5';
  digits.resize(count);
  if (!up) return false;
  for (std::size_t i = count; i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
  return true;
}

void drop_trailing_zeros(std::string& digits) {
  const auto last = digits.find_last_not_of('0');
  digits.resize(last == std::string::npos ? 1 : last + 1);
}

// The shortest decimal that reads back as `value`, cut to at most seven
// significant digits.
Decimal shortest_decimal(float value) {
  std::array<char, 64> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                    std::chars_format::scientific);
  const std::string text(buffer.data(), result.ptr);  // "d.ddddde+XX"
  const auto e = text.find('e');
  Decimal decimal;
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') decimal.digits.push_back(text[i]);
  }
  decimal.exponent = std::stoi(text.substr(e + 1));
  if (round_digits(decimal.digits, kMaxSignificantDigits)) {
    decimal.digits.pop_back();
    ++decimal.exponent;
  }
  drop_trailing_zeros(decimal.digits);
  return decimal;
}

// The fixed form needs more than seven digits: a whole part of eight or more
// digits, or a fraction whose leading zeros and digits after the point exceed seven.
bool needs_exponent_form(const Decimal& decimal) {
  if (decimal.exponent >= 0) return decimal.exponent + 1 > kMaxSignificantDigits;
  const int leading_zeros = -decimal.exponent - 1;
  return leading_zeros + static_cast<int>(decimal.digits.size()) > kMaxSignificantDigits;
}

std::string fixed_form(const Decimal& decimal) {
  const auto& digits = decimal.digits;
  if (decimal.exponent < 0) {
    std::string text(static_cast<std::size_t>(-decimal.exponent), '0');
    text[0] = '.';
    return text + digits;
  }
  const auto whole_places = static_cast<std::size_t>(decimal.exponent) + 1;
  if (digits.size() <= whole_places) {
    return digits + std::string(whole_places - digits.size(), '0');
  }
  return digits.substr(0, whole_places) + "." + digits.substr(whole_places);
}

// "1.5E-07": the mantissa with its point after the first digit, "E", the
// exponent's sign and at least two exponent digits.
std::string exponent_form(const Decimal& decimal) {
  std::string text = decimal.digits.substr(0, 1);
  if (decimal.digits.size() > 1) text.append(".").append(decimal.digits, 1);
  text += decimal.exponent < 0 ? "E-" : "E+";
  const std::string exponent = std::to_string(std::abs(decimal.exponent));
  if (exponent.size() < 2) text += '0';
  return text + exponent;
}

// The digits of |value|; NaN and infinity get words so they can be shown at all.
std::string magnitude_digits(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return "Inf";
  const float magnitude = std::fabs(value);
  if (magnitude == 0.0f) return "0";
  const Decimal decimal = shortest_decimal(magnitude);
  return needs_exponent_form(decimal) ? exponent_form(decimal) : fixed_form(decimal);
}

// Negative zero and NaN print without a minus.
bool shows_minus(float value) { return value < 0.0f; }

// A picture's layout: digit places before the point and decimals after it.
struct Picture {
  std::size_t whole_places = 0;
  std::size_t decimals = 0;
  std::size_t width = 0;
};

Picture parse_picture(std::string_view picture) {
  Picture parsed{picture.find_first_not_of('#'), 0, picture.size()};
  if (parsed.whole_places == std::string_view::npos) {
    parsed.whole_places = picture.size();
  } else {
    const auto fraction = picture.substr(parsed.whole_places);
    parsed.decimals = fraction.size() - 1;
    if (fraction[0] != '.' || parsed.decimals == 0 ||
        fraction.find_first_not_of('#', 1) != std::string_view::npos) {
      throw std::invalid_argument("unknown number picture \"" + std::string(picture) + "\"");
    }
  }
  if (parsed.width == 0) throw std::invalid_argument("empty number picture");
  return parsed;
}

// |value| rounded to `decimals` places, halves away from zero, on the exact
// single-precision value: 2.675f is 2.67499995... and rounds to "2.67".
// Returns whole digits (no leading zeros, "0" for none) and decimal digits.
std::pair<std::string, std::string> round_exact(float magnitude, std::size_t decimals) {
  // 149 places hold every float exactly (the smallest is 2^-149).
  constexpr int kExactPlaces = 149;
  std::array<char, 48 + kExactPlaces> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                    std::chars_format::fixed, kExactPlaces);
  const std::string text(buffer.data(), result.ptr);
  const auto point = text.find('.');
  std::string digits = text.substr(0, point) + text.substr(point + 1);
  std::size_t whole_count = point;
  if (round_digits(digits, whole_count + decimals)) ++whole_count;
  std::string whole = digits.substr(0, whole_count);
  const auto first = whole.find_first_not_of('0');
  whole = first == std::string::npos ? "0" : whole.substr(first);
  return {whole, digits.substr(whole_count)};
}

// Every whole number below 2^24 is exact in single precision.
constexpr float kExactWholeLimit = 16777216.0f;

std::string picture_digits(const Picture& picture, float value) {
  if (!std::isfinite(value)) return number_digits(value);
  // The common case, a count under a picture without decimals: its digits
  // as they stand (the listings and charts write thousands of them).
  if (picture.decimals == 0 && std::fabs(value) < kExactWholeLimit &&
      value == std::trunc(value)) {
    const long whole = std::lround(std::fabs(value));
    return (shows_minus(value) && whole != 0 ? "-" : "") + std::to_string(whole);
  }
  auto [whole, fraction] = round_exact(std::fabs(value), picture.decimals);
  const bool is_zero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;
  // A picture without places before the point shows a fraction as ".50".
  if (whole == "0" && picture.whole_places == 0) whole.clear();
  std::string text = (shows_minus(value) && !is_zero) ? "-" : "";
  text += whole;
  if (picture.decimals > 0) text.append(".").append(fraction);
  return text;
}

// Blanks before `digits` up to `width` places; digits wider than that stand as they are.
std::string right_aligned(const std::string& digits, std::size_t width) {
  if (digits.size() >= width) return digits;
  return std::string(width - digits.size(), ' ') + digits;
}

}  // namespace

std::string number_digits(float value) {
  return (shows_minus(value) ? "-" : "") + magnitude_digits(value);
}

std::string str_text(float value) {
  return (shows_minus(value) ? "-" : " ") + magnitude_digits(value);
}

std::string number_text(float value) { return str_text(value) + " "; }

float text_to_number(std::string_view text) {
  std::size_t i = text.find_first_not_of(" \t");
  if (i == std::string_view::npos) return 0.0f;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t begin = i;
  bool seen_point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !seen_point) {
      seen_point = true;
    } else if (c < '0' || c > '9') {
      break;
    }
  }
  float value = 0.0f;
  const auto [end, error] =
      std::from_chars(text.data() + begin, text.data() + i, value, std::chars_format::fixed);
  if (error == std::errc::result_out_of_range) {
    // Too many digits for a float: the largest one when the whole part is not
    // zero, zero for a fraction too small.
    const auto whole = text.substr(begin, i - begin);
    const bool large = whole.find_first_of("123456789") < whole.find('.');
    value = large ? std::numeric_limits<float>::max() : 0.0f;
  } else if (error != std::errc{}) {
    value = 0.0f;  // no digits at all: "", "-", "."
  }
  if (value == 0.0f) return 0.0f;
  return negative ? -value : value;
}

std::string picture_text(std::string_view picture, float value) {
  const Picture parsed = parse_picture(picture);
  const std::string digits = picture_digits(parsed, value);
  if (digits.size() > parsed.width) return "%" + digits;
  return right_aligned(digits, parsed.width);
}

std::string picture_text_in_full(std::string_view picture, float value) {
  const Picture parsed = parse_picture(picture);
  return right_aligned(picture_digits(parsed, value), parsed.width);
}

std::string count_text(int count, int places) {
  return right_aligned(std::to_string(count), static_cast<std::size_t>(std::max(places, 0)));
}

int count_places(int largest, int places) {
  return std::max(places, static_cast<int>(std::to_string(largest).size()));
}

}  // namespace quorvix
