/*
 * Builds a printout's file name from a start time, a chart and a number, and parses such a name
 * back into those parts. Parsing takes the name apart from its ends: the extension, the
 * fixed-width stamp, then a trailing number, and what is left is the chart. The slug loses case
 * and punctuation, so the chart read back need not equal the one the name was made from.
 */
#include "common/printer/printout_names.h"

#include <charconv>
#include <cstdio>

namespace quorvix {
namespace {

constexpr std::string_view kExtension = ".txt";
constexpr std::size_t kStampLength = 15;  // "20261222-153012"

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_ascii_alnum(char c) { return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "20261222-153012": the job's start, so printouts sort by time.
std::string time_stamp(const LocalTime& t) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return buffer;
}

// The whole text as a number, digits only; nullopt otherwise.
std::optional<int> digits_value(std::string_view text) {
  if (text.empty()) return std::nullopt;
  for (const char c : text) {
    if (!is_digit(c)) return std::nullopt;
  }
  int value = 0;
  // from_chars reports a value too large for int as an error, so a long run of digits gives
  // nullopt rather than a wrapped number.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<LocalTime> read_time_stamp(std::string_view stamp) {
  if (stamp.size() != kStampLength || stamp[8] != '-') return std::nullopt;
  const auto field = [&](std::size_t at, std::size_t length) {
    return digits_value(stamp.substr(at, length));
  };
  const std::optional<int> parts[] = {field(0, 4),  field(4, 2),  field(6, 2),
                                      field(9, 2), field(11, 2), field(13, 2)};
  for (const auto& part : parts) {
    if (!part) return std::nullopt;
  }
  return LocalTime{*parts[0], *parts[1], *parts[2], *parts[3], *parts[4], *parts[5]};
}

}  // namespace

std::string chart_slug(std::string_view chart) {
  if (chart.empty()) return "printout";
  std::string slug;
  for (const char c : chart) {
    slug += is_ascii_alnum(c) ? static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) : '-';
  }
  return slug;
}

std::string printout_file_name(const LocalTime& began, std::string_view chart, int number) {
  std::string name = time_stamp(began) + "-" + chart_slug(chart);
  if (number > 1) name += "-" + std::to_string(number);
  return name.append(kExtension);
}

std::optional<PrintoutName> read_printout_name(std::string_view file_name) {
  if (!file_name.ends_with(kExtension)) return std::nullopt;
  file_name.remove_suffix(kExtension.size());
  // The 2 covers the '-' after the stamp and at least one character behind it, so the slug taken
  // below is never empty.
  if (file_name.size() < kStampLength + 2 || file_name[kStampLength] != '-') return std::nullopt;
  const std::optional<LocalTime> began = read_time_stamp(file_name.substr(0, kStampLength));
  if (!began) return std::nullopt;
  std::string_view slug = file_name.substr(kStampLength + 1);
  int number = 1;
  // "spot-trend-2" splits into "spot-trend" and 2, while "spot-trend" stays whole because "trend"
  // is not digits. A suffix below 2 stays in the chart, since names are built without a number 1.
  if (const std::size_t dash = slug.rfind('-'); dash != std::string_view::npos && dash > 0) {
    if (const std::optional<int> n = digits_value(slug.substr(dash + 1)); n && *n >= 2) {
      number = *n;
      slug = slug.substr(0, dash);
    }
  }
  std::string chart(slug);
  for (char& c : chart) {
    if (c == '-') c = ' ';
  }
  return PrintoutName{*began, std::move(chart), number};
}

}  // namespace quorvix
