// What zynmenu says about itself: the help, the version and the hint after
// a bad argument.
#pragma once

#include <string>
#include <string_view>

namespace quorvix {

inline constexpr std::string_view kCommandName = "zynmenu";

// The whole help, for --help.
std::string help_text();
// "zynmenu (Quorvix) 1.0", for --version.
std::string version_text();
// The line after a message about a bad argument.
std::string usage_hint();

}  // namespace quorvix
