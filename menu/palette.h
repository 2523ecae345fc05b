// The colours ZYNMENU's screens write their texts in, all on black.
#pragma once

#include "common/console/screen.h"

namespace quorvix::palette {

inline constexpr Colours kCyan{3, 0};
inline constexpr Colours kLightGreen{10, 0};
inline constexpr Colours kLightCyan{11, 0};
inline constexpr Colours kLightRed{12, 0};
inline constexpr Colours kYellow{14, 0};
inline constexpr Colours kBrightWhite{15, 0};

}  // namespace quorvix::palette
