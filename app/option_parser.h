// A small parser of GNU-style command-line arguments: long options as
// "--name VALUE" or "--name=VALUE", flags as "--name", options anywhere among
// the operands, "--" ending the options (everything after it is an operand)
// and "-" an operand (standard input or output). There are no short options.
#pragma once

#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvix {

struct OptionSpec {
  std::string_view name;  // without the dashes: "drive"
  bool takes_value = false;
  bool repeatable = false;  // may be given more than once, each value kept
};

struct ParsedArguments {
  // Options given a value, each value in the order given.
  std::map<std::string, std::vector<std::string>, std::less<>> values;
  std::set<std::string, std::less<>> flags;  // flags given
  std::vector<std::string> operands;         // in order

  bool has(std::string_view flag) const { return flags.contains(flag); }
  // The value of an option given once; null when it is not given.
  const std::string* value(std::string_view option) const;
  // Every value of a repeatable option, in order.
  std::vector<std::string> all_values(std::string_view option) const;
};

// An argument that does not fit the command; the message names it:
// "unknown option '--drvie'".
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws UsageError for an unknown option, an option without its value, a
// value given to a flag, or an option given twice that is not repeatable
// (the import must not guess which one was meant).
ParsedArguments parse_options(std::span<const std::string> arguments,
                              std::span<const OptionSpec> options);

}  // namespace quorvix
