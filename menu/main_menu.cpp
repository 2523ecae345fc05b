/*
 * Builds the main menu screen in layers and then lets a highlight menu run on top of it. The panel
 * clears the screen, so it has to come first; the box follows, and the texts are written over
 * both. The number of the chosen item becomes the MainMenuItem directly.
 */
#include "menu/main_menu.h"

#include <string>

#include "common/console/glyphs.h"
#include "common/text/brand.h"
#include "common/ui/box.h"
#include "common/ui/colours.h"
#include "common/ui/menu.h"
#include "common/ui/paint.h"
#include "menu/product_lines.h"

namespace quorvix {
namespace {

void paint_panel(Console& console) {
  console.color(kBrightWhiteOnBlue);
  console.cls();
  console.color(kBrightWhiteOnBlack);
  // Columns 19 to 61 (19 + 43 - 1), one more on either side than the box at 20 to 60.
  blank_rows(console, 2, 18, 19, 43);
}

void paint_box(Console& console) {
  console.color(kLightGreenOnBlack);
  draw_box(console, 2, 20, 18, 60);
  draw_box_divider(console, 4, 20, 60);
  // Written after the box because it overwrites part of the top edge.
  console.put(2, 22, brand::kBoxNotice);
}

void paint_texts(Console& console, bool game_set_up) {
  console.color(kYellowOnBlack);
  console.put(3, 31, " M A I N  M E N U ");
  console.color(kBrightWhiteOnBlack);
  console.put(5, 33, "SELECT CHOICE:");
  console.color(kYellowOnBlue);
  console.put(20, 18, kProductTitleMark);
  console.color(kYellowOnBlack);
  console.put(6, 58, std::string(1, glyph::kUpDownArrow));
  console.color(kLightGreenOnBlack);
  console.put(17, 26, brand::kVersion);
  if (!game_set_up) {
    console.color(kLightCyanOnBlack);
    // Row 13 is the SYSTEM SETUP item's row: first row 7 plus three items at spacing 2. A change
    // to the layout in make_menu must move this text too.
    console.put(13, 41, "<-- DO THIS FIRST!");
  }
  console.color(kLightCyanOnBlue);
  console.put(22, 19, brand::kMenuNotice1);
  console.put(23, 31, brand::kMenuNotice2);
}

HighlightMenu make_menu(Console& console) {
  const MenuLayout layout{.column = 25,
                          .first_row = 7,
                          .spacing = 2,
                          .marker = glyph::kInverseBullet,
                          .normal = kYellowOnBlack,
                          .exit = kLightRedOnBlack};
  // The order must match MainMenuItem, whose values start at 1, since the choice is cast and not
  // looked up.
  return HighlightMenu(console, layout,
                       {" The WINNING NUMBERS BANK ", " SEARCHING HIGH and LOW ",
                        " PLACE YOUR BETS ", " SYSTEM SETUP ", " EXIT "});
}

}  // namespace

MainMenuItem choose_from_main_menu(Console& console, bool game_set_up) {
  paint_panel(console);
  paint_box(console);
  paint_texts(console, game_set_up);
  console.color(kYellowOnBlack);
  HighlightMenu menu = make_menu(console);
  return static_cast<MainMenuItem>(menu.run());
}

}  // namespace quorvix
