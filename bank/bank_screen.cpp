#include "bank/bank_screen.h"

#include <string>

#include "bank/drawing_text.h"
#include "bank/game_rules.h"
#include "bank/record_view.h"
#include "common/console/glyphs.h"
#include "common/text/numtext.h"
#include "common/ui/box.h"
#include "common/ui/menu.h"
#include "common/ui/paint.h"

namespace quorvix {
namespace {

void draw_frame(Console& console) {
  console.color(14, 6, 6);
  console.cls();
  draw_box(console, 2, 20, 16, 60);
  draw_box_divider(console, 6, 20, 60);
  console.put(2, 22, kNotice);
}

// "-" and the bonus numbers the setup records: the first when the flag is
// yes, the second too with bonus code "2".
std::string bonus_part(const Drawing& last, const GameSetup& setup) {
  if (!bonus_flag_yes(setup)) return {};
  std::string text = "-" + two_digits(last.bonus1);
  if (game_has_second_bonus(setup)) text += "-" + two_digits(last.bonus2);
  return text;
}

void draw_summary(Console& console, int database_size, const Drawing& last,
                  const GameSetup& setup) {
  console.color(0, 7);
  console.blanks(18, 14, 53);
  console.blanks(19, 14, 53);
  console.put(18, 14, " DATA BASE SIZE: ");
  console.color(4, 7);
  console.put(18, 31, picture_text("###", static_cast<float>(database_size)));
  console.color(0, 7);
  console.put(18, 34, " LOTTERY PLAYED: ");
  console.color(1, 7);
  console.put(18, 51, "PICK 6 FROM ");
  console.put(18, 63, picture_text("##", static_cast<float>(setup.highest)));
  console.color(0, 7);
  console.put(19, 14, " LAST RECORDED DATE: ");
  console.color(1, 7);
  console.put(19, 35, date_with_slashes(last.date) + " ");
  console.color(4, 7);
  console.put(19, 44, main_numbers_joined(last.main));
  std::string bonus = bonus_part(last, setup);
  if (!bonus.empty()) {
    console.color(5, 7);
    console.put(19, 61, bonus);
  }
}

}  // namespace

void draw_bank_screen(Console& console, int database_size, const Drawing& last,
                      const GameSetup& setup) {
  draw_frame(console);
  console.color(15, 6);
  console.put(4, 28, "THE WINNING NUMBERS BANK");
  console.put(21, 18, kProductTitle);
  draw_summary(console, database_size, last, setup);
}

BankItem run_bank_menu(Console& console) {
  console.color(0, 0);
  blank_rows(console, 7, 15, 22, 37);
  console.color(12, 0);
  console.put(7, 57, std::string(1, glyph::kUpDownArrow));
  MenuLayout layout;
  layout.column = 24;
  layout.first_row = 8;
  layout.spacing = 2;
  layout.marker = glyph::kSquare;
  layout.listing = Colours{15, 0};
  layout.selected = {0, 7};
  layout.normal = {15, 0};
  layout.exit = {10, 1};
  HighlightMenu menu(console, layout,
                     {" ADD Winning Lottery Numbers ", " UPDATE/CHANGE Lottery Numbers ",
                      " DELETE Lottery Numbers ", " RETURN TO MAIN MENU "});
  return static_cast<BankItem>(menu.run());
}

}  // namespace quorvix
