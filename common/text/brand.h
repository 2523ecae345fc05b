// The product's name as the screens and the printouts show it, its release,
// and the notices that go with it.
#pragma once

#include <string_view>

namespace quorvix {

inline constexpr std::string_view kProductTitle = "Quorvix";
inline constexpr std::string_view kProductTitleMark = "Quorvix (tm)";
// The release, as `zynmenu --version` and ZYNMENU's version line give it.
inline constexpr std::string_view kProductVersion = "1.0";

// Over the top edge of a program's title box (at most 37 characters).
inline constexpr std::string_view kScreenNotice = " (c) 2026 Kestrava, Inc. ";

// The two notice lines under the product title of every printout.
inline constexpr std::string_view kPrintoutNoticeFirst = "Copyright (c) 2026 Kestrava, Inc.";
inline constexpr std::string_view kPrintoutNoticeSecond = "All Rights Reserved";

}  // namespace quorvix
