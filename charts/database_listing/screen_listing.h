// The database listing on the screen: the column header on row 1, the
// drawings twenty to a page on rows 2 to 21, a key between pages (ESC ends
// the listing) and a key after the last page.
#pragma once

#include <span>
#include <string_view>

#include "common/console/console.h"
#include "common/files/drawings.h"

namespace quorvix {

inline constexpr int kDrawingsPerScreenPage = 20;

// Lists the drawings, read before the listing began: the pages never read
// the file again. Returns when the user ends the listing either way.
void show_screen_listing(Console& console, std::span<const Drawing> drawings,
                         std::string_view bonus_code);

}  // namespace quorvix
