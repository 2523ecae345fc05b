// The values of zynmenu's options, checked: a bad one is a UsageError that
// names the option and the value.
#pragma once

#include <optional>

#include "app/option_parser.h"
#include "common/files/drive_letter.h"
#include "common/history/history_format.h"

namespace quorvix {

// --drive: A, B or C (either case, kept as typed); unset when not given.
std::optional<DriveLetter> drive_value(const ParsedArguments& arguments);
// --highest: 29 to 70.
std::optional<int> highest_value(const ParsedArguments& arguments);
// --bonus: 0, 1 or 2.
std::optional<int> bonus_value(const ParsedArguments& arguments);
// --delimiter, --date-format, every --column FIELD=HEADER and --ignore HEADER.
HistoryFormat history_format_value(const ParsedArguments& arguments);

}  // namespace quorvix
