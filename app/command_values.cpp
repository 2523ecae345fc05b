#include "app/command_values.h"

#include <string>

#include "common/files/config.h"
#include "common/files/lineform.h"

namespace quorvix {
namespace {

// The whole number `text` stands for, when it is one from `lowest` to `highest`.
std::optional<int> number_in(const std::string& text, int lowest, int highest) {
  if (text.empty() || text.size() > 3 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const int value = std::stoi(text);
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

[[noreturn]] void refuse_value(std::string_view option, const std::string& value,
                               std::string_view rule) {
  throw UsageError("--" + std::string(option) + " " + shown_field(value) + ": " +
                   std::string(rule));
}

std::optional<int> number_value(const ParsedArguments& arguments, std::string_view option,
                                int lowest, int highest, std::string_view rule) {
  const std::string* text = arguments.value(option);
  if (text == nullptr) return std::nullopt;
  const std::optional<int> value = number_in(*text, lowest, highest);
  if (!value) refuse_value(option, *text, rule);
  return value;
}

}  // namespace

std::optional<DriveLetter> drive_value(const ParsedArguments& arguments) {
  const std::string* text = arguments.value("drive");
  if (text == nullptr) return std::nullopt;
  const DriveLetter letter(*text);
  if (!letter.is_accepted()) refuse_value("drive", *text, "the data drive is A, B or C");
  return letter;
}

std::optional<int> highest_value(const ParsedArguments& arguments) {
  return number_value(arguments, "highest", kFewestGameNumbers, kMostGameNumbers,
                      "the highest number of a game lies from 29 to 70");
}

std::optional<int> bonus_value(const ParsedArguments& arguments) {
  return number_value(arguments, "bonus", 0, 2, "a drawing has 0, 1 or 2 bonus numbers");
}

}  // namespace quorvix
