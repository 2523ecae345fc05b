/*
 * Sorts a command's arguments into flags, option values and operands in one pass from left to
 * right; the caller's specs decide which options exist and which take a value. The first bad
 * argument throws, so a caller gets a whole result or none. The lookups on the result then read
 * the maps that pass filled.
 */
#include "app/option_parser.h"

#include <algorithm>

namespace quorvix {
namespace {

// The result points into the caller's option array, so it must not outlive that array; null means
// no spec has the name.
const OptionSpec* find_option(std::span<const OptionSpec> options, std::string_view name) {
  const auto found = std::find_if(options.begin(), options.end(),
                                  [&](const OptionSpec& option) { return option.name == name; });
  return found == options.end() ? nullptr : &*found;
}

std::string quoted(std::string_view argument) { return "'" + std::string(argument) + "'"; }

}  // namespace

// parse_options creates an entry only together with a value, so front() has one to return; for a
// repeated option it is the first.
const std::string* ParsedArguments::value(std::string_view option) const {
  const auto found = values.find(option);
  return found == values.end() ? nullptr : &found->second.front();
}

std::vector<std::string> ParsedArguments::all_values(std::string_view option) const {
  const auto found = values.find(option);
  return found == values.end() ? std::vector<std::string>{} : found->second;
}

ParsedArguments parse_options(std::span<const std::string> arguments,
                              std::span<const OptionSpec> options) {
  ParsedArguments parsed;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--") {
      parsed.operands.insert(parsed.operands.end(), arguments.begin() + static_cast<long>(i) + 1,
                             arguments.end());
      break;
    }
    if (argument == "-" || !argument.starts_with('-')) {
      parsed.operands.push_back(argument);
      continue;
    }
    if (!argument.starts_with("--")) throw UsageError("unknown option " + quoted(argument));
    const std::string_view name = std::string_view(argument).substr(2);
    const std::size_t equals = name.find('=');
    // Without '=' the position is npos and substr keeps the whole name; "--drive=A" splits at 5
    // into "drive" and "A".
    const std::string_view option_name = name.substr(0, equals);
    const OptionSpec* option = find_option(options, option_name);
    const std::string shown = "--" + std::string(option_name);
    if (option == nullptr) throw UsageError("unknown option " + quoted(shown));
    const bool given = parsed.flags.contains(option_name) || parsed.values.contains(option_name);
    if (given && !option->repeatable) {
      throw UsageError("option " + quoted(shown) + " is given twice");
    }
    if (!option->takes_value) {
      if (equals != std::string_view::npos) {
        throw UsageError("option " + quoted(shown) + " takes no value");
      }
      parsed.flags.emplace(option_name);
      continue;
    }
    std::string value;
    if (equals != std::string_view::npos) {
      value = std::string(name.substr(equals + 1));
    } else if (i + 1 < arguments.size()) {
      // The next argument is taken whatever it looks like, even "--", and advancing i keeps the
      // loop from reading it again.
      value = arguments[++i];
    } else {
      throw UsageError("option " + quoted(shown) + " needs a value");
    }
    parsed.values[std::string(option_name)].push_back(std::move(value));
  }
  return parsed;
}

}  // namespace quorvix
