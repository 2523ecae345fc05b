// The colours of the screens by name: the sixteen colour codes, the blinking
// foregrounds, and the colour pairs the screens of the suite write in most.
// A screen names its colours rather than writing numbers:
//   console.color(kYellowOnBlack);
//   constexpr Colours kPrompt{.fg = colour::kLightCyan, .bg = colour::kRed};
#pragma once

#include "common/console/screen.h"

namespace quorvix {

namespace colour {

inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kGreen = 2;
inline constexpr int kCyan = 3;
inline constexpr int kRed = 4;
inline constexpr int kMagenta = 5;
inline constexpr int kBrown = 6;
inline constexpr int kWhite = 7;  // light grey
inline constexpr int kGrey = 8;
inline constexpr int kLightBlue = 9;
inline constexpr int kLightGreen = 10;
inline constexpr int kLightCyan = 11;
inline constexpr int kLightRed = 12;
inline constexpr int kLightMagenta = 13;
inline constexpr int kYellow = 14;
inline constexpr int kBrightWhite = 15;

// A foreground of 16 to 31 is the colour (code minus 16) blinking:
// blinking(kLightGreen) is 26, the mark of the single-key fields.
constexpr int blinking(int colour) { return colour + 16; }

}  // namespace colour

// On black: the menu screens' colours.
inline constexpr Colours kBlackOnBlack{.fg = colour::kBlack, .bg = colour::kBlack};
inline constexpr Colours kCyanOnBlack{.fg = colour::kCyan, .bg = colour::kBlack};
inline constexpr Colours kWhiteOnBlack{.fg = colour::kWhite, .bg = colour::kBlack};
inline constexpr Colours kLightGreenOnBlack{.fg = colour::kLightGreen, .bg = colour::kBlack};
inline constexpr Colours kLightCyanOnBlack{.fg = colour::kLightCyan, .bg = colour::kBlack};
inline constexpr Colours kLightRedOnBlack{.fg = colour::kLightRed, .bg = colour::kBlack};
inline constexpr Colours kYellowOnBlack{.fg = colour::kYellow, .bg = colour::kBlack};
inline constexpr Colours kBrightWhiteOnBlack{.fg = colour::kBrightWhite, .bg = colour::kBlack};

// On white: selected menu items, banners and the prompts of the charts.
inline constexpr Colours kBlackOnWhite{.fg = colour::kBlack, .bg = colour::kWhite};
inline constexpr Colours kBlueOnWhite{.fg = colour::kBlue, .bg = colour::kWhite};
inline constexpr Colours kRedOnWhite{.fg = colour::kRed, .bg = colour::kWhite};

// On blue, red and cyan: the main menu's blue screen, the chart screens and
// the analysis menu.
inline constexpr Colours kBlueOnBlue{.fg = colour::kBlue, .bg = colour::kBlue};
inline constexpr Colours kLightCyanOnBlue{.fg = colour::kLightCyan, .bg = colour::kBlue};
inline constexpr Colours kYellowOnBlue{.fg = colour::kYellow, .bg = colour::kBlue};
inline constexpr Colours kBrightWhiteOnBlue{.fg = colour::kBrightWhite, .bg = colour::kBlue};
inline constexpr Colours kRedOnRed{.fg = colour::kRed, .bg = colour::kRed};
inline constexpr Colours kWhiteOnRed{.fg = colour::kWhite, .bg = colour::kRed};
inline constexpr Colours kLightCyanOnRed{.fg = colour::kLightCyan, .bg = colour::kRed};
inline constexpr Colours kYellowOnRed{.fg = colour::kYellow, .bg = colour::kRed};
inline constexpr Colours kBrightWhiteOnRed{.fg = colour::kBrightWhite, .bg = colour::kRed};
inline constexpr Colours kBlackOnCyan{.fg = colour::kBlack, .bg = colour::kCyan};
inline constexpr Colours kRedOnCyan{.fg = colour::kRed, .bg = colour::kCyan};
inline constexpr Colours kBlueOnBrightWhite{.fg = colour::kBlue, .bg = colour::kBrightWhite};

}  // namespace quorvix
