// The product's own texts on ZYNMENU's screens: maker, notice and version
// lines, and how the splash spreads the title over its three lines (the title
// itself is common/text/brand.h's).
#pragma once

#include <string>
#include <string_view>

#include "common/text/brand.h"

namespace quorvix::brand {

inline constexpr std::string_view kMaker = "Kestrava, Inc.";
inline constexpr std::string_view kVersion = "Version 1.0  for PICK-6 Games";
static_assert(kVersion.find(kProductVersion) != std::string_view::npos,
              "the version line names the release that zynmenu --version gives");

// Over the top edge of the main menu and SYSTEM SETUP boxes.
inline constexpr std::string_view kBoxNotice = kScreenNotice;
// Below the splash boxes, centred like the title line above it.
inline constexpr std::string_view kSplashNotice =
    "Copyright (c) 2026 Kestrava, Inc.  All Rights Reserved.";
// The two lines under the main menu panel: the notice pair of the printouts.
inline constexpr std::string_view kMenuNotice1 = kPrintoutNoticeFirst;
inline constexpr std::string_view kMenuNotice2 = kPrintoutNoticeSecond;

// The title in the splash's second box: a banner of its letters, then what it
// is. The middle line is framed by "$ " and " $" when it is written.
inline constexpr std::string_view kSplashTitle1 = "Q U O R V I X";
inline constexpr std::string_view kSplashTitle2 = "LOTTERY";
inline constexpr std::string_view kSplashTitle3 = "TRACKING & WHEELING";

// `text` centred in a field of `width` blanks (the odd blank goes right).
std::string centred(std::string_view text, int width);

}  // namespace quorvix::brand
