// The product's name as the screens and the printouts show it.
#pragma once

#include <string_view>

namespace quorvix {

inline constexpr std::string_view kProductTitle = "Quorvix";
inline constexpr std::string_view kProductTitleMark = "Quorvix (tm)";

}  // namespace quorvix
