#include "menu/main_menu.h"

#include <string>

#include "common/console/glyphs.h"
#include "common/ui/box.h"
#include "common/ui/menu.h"
#include "common/ui/paint.h"
#include "menu/brand.h"

namespace quorvix {
namespace {

void paint_panel(Console& console) {
  console.color(15, 1);
  console.cls();
  console.color(15, 0);
  blank_rows(console, 2, 18, 19, 43);
}

void paint_box(Console& console) {
  console.color(10, 0);
  draw_box(console, 2, 20, 18, 60);
  draw_box_divider(console, 4, 20, 60);
  console.put(2, 22, brand::kBoxNotice);
}

void paint_texts(Console& console, bool game_set_up) {
  console.color(14, 0);
  console.put(3, 31, " M A I N  M E N U ");
  console.color(15, 0);
  console.put(5, 33, "SELECT CHOICE:");
  console.color(14, 1);
  console.put(20, 18, brand::kTitleMark);
  console.color(14, 0);
  console.put(6, 58, std::string(1, glyph::kUpDownArrow));
  console.color(10, 0);
  console.put(17, 26, brand::kVersion);
  if (!game_set_up) {
    console.color(11, 0);
    console.put(13, 41, "<-- DO THIS FIRST!");
  }
  console.color(11, 1);
  console.put(22, 19, brand::kMenuNotice1);
  console.put(23, 31, brand::kMenuNotice2);
}

HighlightMenu make_menu(Console& console) {
  MenuLayout layout;
  layout.column = 25;
  layout.first_row = 7;
  layout.spacing = 2;
  layout.marker = glyph::kInverseBullet;
  layout.normal = Colours{14, 0};
  layout.exit = Colours{12, 0};
  return HighlightMenu(console, layout,
                       {" The WINNING NUMBERS BANK ", " SEARCHING HIGH and LOW ",
                        " PLACE YOUR BETS ", " SYSTEM SETUP ", " EXIT "});
}

}  // namespace

MainMenuItem choose_from_main_menu(Console& console, bool game_set_up) {
  paint_panel(console);
  paint_box(console);
  paint_texts(console, game_set_up);
  console.color(14, 0);
  HighlightMenu menu = make_menu(console);
  return static_cast<MainMenuItem>(menu.run());
}

}  // namespace quorvix
