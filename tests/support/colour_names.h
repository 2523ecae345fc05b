// The colour pairs the tests name beyond those of common/ui/colours.h, in
// its naming: the foreground, "On", the background, a blinking foreground
// with "Blinking" in front (kBlinkingRedOnWhite is 20 on 7). Tests name
// every colour so, never by its numbers. A pair that colours.h comes to
// define is taken out of here (the compiler tells which).
#pragma once

#include "common/ui/colours.h"

namespace quorvix {

// On black.
inline constexpr Colours kBlueOnBlack{.fg = colour::kBlue, .bg = colour::kBlack};
// Each entry names both members, and C++ takes designated initialisers only in the order the
// members are declared, so .fg stands before .bg throughout; the reverse does not compile. Being
// inline, a name can live in this header and still be one object across all the test sources that
// include it.
inline constexpr Colours kRedOnBlack{.fg = colour::kRed, .bg = colour::kBlack};
inline constexpr Colours kLightMagentaOnBlack{.fg = colour::kLightMagenta, .bg = colour::kBlack};
// Only the foreground goes through colour::blinking; the background is given plain. The pair is
// therefore not equal to kBlueOnBlack, and a test has to pick the one that matches whether the
// text flashes or stands still.
inline constexpr Colours kBlinkingBlueOnBlack{.fg = colour::blinking(colour::kBlue),
                                              .bg = colour::kBlack};
// The light colour is wrapped whole, and the name keeps the same order: Blinking first, then
// LightBlue.
inline constexpr Colours kBlinkingLightBlueOnBlack{.fg = colour::blinking(colour::kLightBlue),
                                                   .bg = colour::kBlack};
inline constexpr Colours kBlinkingLightGreenOnBlack{.fg = colour::blinking(colour::kLightGreen),
                                                    .bg = colour::kBlack};
// Bright white is a colour of its own beside kWhite, so the Bright in the name must not be dropped
// when a similar pair is added.
inline constexpr Colours kBlinkingBrightWhiteOnBlack{.fg = colour::blinking(colour::kBrightWhite),
                                                     .bg = colour::kBlack};

// On blue.
inline constexpr Colours kWhiteOnBlue{.fg = colour::kWhite, .bg = colour::kBlue};
inline constexpr Colours kLightGreenOnBlue{.fg = colour::kLightGreen, .bg = colour::kBlue};
inline constexpr Colours kLightRedOnBlue{.fg = colour::kLightRed, .bg = colour::kBlue};
inline constexpr Colours kLightMagentaOnBlue{.fg = colour::kLightMagenta, .bg = colour::kBlue};
// Its steady twin is kLightGreenOnBlue; the two differ by the blink alone.
inline constexpr Colours kBlinkingLightGreenOnBlue{.fg = colour::blinking(colour::kLightGreen),
                                                   .bg = colour::kBlue};
inline constexpr Colours kBlinkingYellowOnBlue{.fg = colour::blinking(colour::kYellow),
                                               .bg = colour::kBlue};
inline constexpr Colours kBlinkingBrightWhiteOnBlue{.fg = colour::blinking(colour::kBrightWhite),
                                                    .bg = colour::kBlue};

// On green.
inline constexpr Colours kBrightWhiteOnGreen{.fg = colour::kBrightWhite, .bg = colour::kGreen};

// On cyan.
inline constexpr Colours kBlueOnCyan{.fg = colour::kBlue, .bg = colour::kCyan};
// Foreground and background are the same colour, so text in this pair is hidden from the user. A
// test that expects it states that the text must not be seen.
inline constexpr Colours kCyanOnCyan{.fg = colour::kCyan, .bg = colour::kCyan};
inline constexpr Colours kLightGreenOnCyan{.fg = colour::kLightGreen, .bg = colour::kCyan};
// The light foreground keeps this text readable on its own hue, unlike kCyanOnCyan.
inline constexpr Colours kLightCyanOnCyan{.fg = colour::kLightCyan, .bg = colour::kCyan};
inline constexpr Colours kLightRedOnCyan{.fg = colour::kLightRed, .bg = colour::kCyan};
inline constexpr Colours kYellowOnCyan{.fg = colour::kYellow, .bg = colour::kCyan};
inline constexpr Colours kBrightWhiteOnCyan{.fg = colour::kBrightWhite, .bg = colour::kCyan};
inline constexpr Colours kBlinkingBlueOnCyan{.fg = colour::blinking(colour::kBlue),
                                             .bg = colour::kCyan};
inline constexpr Colours kBlinkingRedOnCyan{.fg = colour::blinking(colour::kRed),
                                            .bg = colour::kCyan};

// On red.
inline constexpr Colours kBlueOnRed{.fg = colour::kBlue, .bg = colour::kRed};
inline constexpr Colours kCyanOnRed{.fg = colour::kCyan, .bg = colour::kRed};
// This differs from kCyanOnRed twice over, in the lighter hue and in the blink, so neither can
// stand in for the other.
inline constexpr Colours kBlinkingLightCyanOnRed{.fg = colour::blinking(colour::kLightCyan),
                                                 .bg = colour::kRed};
inline constexpr Colours kBlinkingYellowOnRed{.fg = colour::blinking(colour::kYellow),
                                              .bg = colour::kRed};

// On brown.
inline constexpr Colours kBlackOnBrown{.fg = colour::kBlack, .bg = colour::kBrown};
inline constexpr Colours kWhiteOnBrown{.fg = colour::kWhite, .bg = colour::kBrown};
inline constexpr Colours kLightGreenOnBrown{.fg = colour::kLightGreen, .bg = colour::kBrown};
inline constexpr Colours kLightCyanOnBrown{.fg = colour::kLightCyan, .bg = colour::kBrown};
// Yellow and brown are separate colours: in this header yellow appears only as a foreground and
// brown only as a background.
inline constexpr Colours kYellowOnBrown{.fg = colour::kYellow, .bg = colour::kBrown};
inline constexpr Colours kBrightWhiteOnBrown{.fg = colour::kBrightWhite, .bg = colour::kBrown};
inline constexpr Colours kBlinkingBrightWhiteOnBrown{.fg = colour::blinking(colour::kBrightWhite),
                                                     .bg = colour::kBrown};
inline constexpr Colours kBlinkingYellowOnBrown{.fg = colour::blinking(colour::kYellow),
                                                .bg = colour::kBrown};

// On white.
inline constexpr Colours kMagentaOnWhite{.fg = colour::kMagenta, .bg = colour::kWhite};
// Hidden text again, as with kCyanOnCyan, here on the white ground.
inline constexpr Colours kWhiteOnWhite{.fg = colour::kWhite, .bg = colour::kWhite};
// Black can blink too. In the sixteen-colour text palette black is 0 and the blink adds 16, so
// this foreground is 16 and does not compare equal to plain black.
inline constexpr Colours kBlinkingBlackOnWhite{.fg = colour::blinking(colour::kBlack),
                                               .bg = colour::kWhite};
inline constexpr Colours kBlinkingBlueOnWhite{.fg = colour::blinking(colour::kBlue),
                                              .bg = colour::kWhite};
// The 20 is red, 4 in the text palette, plus 16 for the blink; the background stays at its plain
// 7.
inline constexpr Colours kBlinkingRedOnWhite{.fg = colour::blinking(colour::kRed),
                                             .bg = colour::kWhite};

// On lightblue.
inline constexpr Colours kLightGreenOnLightBlue{.fg = colour::kLightGreen,
                                                .bg = colour::kLightBlue};

// On light green.
inline constexpr Colours kBlueOnLightGreen{.fg = colour::kBlue, .bg = colour::kLightGreen};

// On bright white.
inline constexpr Colours kRedOnBrightWhite{.fg = colour::kRed, .bg = colour::kBrightWhite};
// The foreground is that of kBlinkingRedOnWhite; only the ground differs, bright white in place of
// white.
inline constexpr Colours kBlinkingRedOnBrightWhite{.fg = colour::blinking(colour::kRed),
                                                   .bg = colour::kBrightWhite};

}  // namespace quorvix
