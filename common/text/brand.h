// The product's name as the screens and the printouts show it, and its release.
#pragma once

#include <string_view>

namespace quorvix {

inline constexpr std::string_view kProductTitle = "Quorvix";
inline constexpr std::string_view kProductTitleMark = "Quorvix (tm)";
// The release, as `zynmenu --version` and ZYNMENU's version line give it.
inline constexpr std::string_view kProductVersion = "1.0";

}  // namespace quorvix
