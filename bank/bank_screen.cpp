/*
 * Paints the bank's main screen and then lets the user pick an action from it. draw_bank_screen
 * clears the screen, so it must come first; run_bank_menu only fills a panel inside the frame
 * already there. The two-row band below the frame is laid out by column arithmetic: each piece
 * starts where the one before it ends, so changing a text's length means moving what follows.
 */
#include "bank/bank_screen.h"

#include <string>

#include "bank/record_view.h"
#include "common/console/glyphs.h"
#include "common/game/drawing_text.h"
#include "common/game/game_rules.h"
#include "common/text/brand.h"
#include "common/text/numtext.h"
#include "common/ui/box.h"
#include "common/ui/colours.h"
#include "common/ui/menu.h"
#include "common/ui/paint.h"

namespace quorvix {
namespace {

using namespace colour;

constexpr Colours kFrame{.fg = kYellow, .bg = kBrown};
constexpr int kFrameBorder = kBrown;
constexpr Colours kTitle{.fg = kBrightWhite, .bg = kBrown};
constexpr Colours kBandLabel = kBlackOnWhite;
constexpr Colours kBandCount = kRedOnWhite;
constexpr Colours kBandGame = kBlueOnWhite;
constexpr Colours kBandBonus{.fg = kMagenta, .bg = kWhite};
constexpr Colours kArrowHint = kLightRedOnBlack;

// The size takes the places of "###" (columns 31-33); a larger count takes as
// many places as it has digits and moves the rest of the row to the right by
// the places it adds, so that the band shows every size up to 99,999 whole.
constexpr int kSizePlaces = 3;

void draw_frame(Console& console) {
  // The colour is set before cls so that the cleared screen takes it. The notice is written after
  // the box because it lies on the box's top edge, row 2.
  console.color(kFrame.fg, kFrame.bg, kFrameBorder);
  console.cls();
  draw_box(console, 2, 20, 16, 60);
  draw_box_divider(console, 6, 20, 60);
  console.put(2, 22, kNotice);
}

// The six main numbers as two digits each, joined by "-".
std::string main_numbers_joined(const std::array<int, 6>& numbers) {
  std::string text;
  for (int number : numbers) {
    // The text is empty only before the first number, which therefore gets no dash. Six numbers of
    // two digits make 17 characters.
    if (!text.empty()) text += "-";
    text += two_digits(number);
  }
  return text;
}

// "-" and the bonus numbers the setup records: the first when the flag is
// yes, the second too with bonus code "2".
std::string bonus_part(const Drawing& last, const GameSetup& setup) {
  // An empty text tells draw_last_drawing_row to leave the bonus places alone.
  if (!bonus_flag_yes(setup)) return {};
  // The leading dash continues the main numbers, which end one column before this text starts.
  std::string text = "-" + two_digits(last.bonus1);
  if (game_has_second_bonus(setup)) text += "-" + two_digits(last.bonus2);
  return text;
}

void draw_size_row(Console& console, int database_size, const GameSetup& setup) {
  const std::string size = count_text(database_size, kSizePlaces);
  // count_text pads to at least kSizePlaces, so the shift is never negative. A size of 85 gives 0;
  // a size of 4210 gives 1 and moves the next label from column 34 to 35.
  const int shift = static_cast<int>(size.size()) - kSizePlaces;
  console.color(kBandLabel);
  console.put(18, 14, " DATA BASE SIZE: ");
  console.color(kBandCount);
  console.put(18, 31, size);
  console.color(kBandLabel);
  console.put(18, 34 + shift, " LOTTERY PLAYED: ");
  console.color(kBandGame);
  console.put(18, 51 + shift, "PICK 6 FROM ");
  console.put(18, 63 + shift, picture_text("##", static_cast<float>(setup.highest)));
}

void draw_last_drawing_row(Console& console, const Drawing& last, const GameSetup& setup) {
  console.color(kBandLabel);
  console.put(19, 14, " LAST RECORDED DATE: ");
  console.color(kBandGame);
  console.put(19, 35, date_with_slashes(last.date) + " ");
  console.color(kBandCount);
  // Columns 44 to 60 hold the main numbers, so the bonus text follows at column 61 without a gap.
  // With two bonus numbers it takes six places and ends at column 66, the last one of the band.
  console.put(19, 44, main_numbers_joined(last.main));
  std::string bonus = bonus_part(last, setup);
  if (!bonus.empty()) {
    console.color(kBandBonus);
    console.put(19, 61, bonus);
  }
}

void draw_summary(Console& console, int database_size, const Drawing& last,
                  const GameSetup& setup) {
  // Both rows are whitened from column 14 to 66 before any text is written. A three-place size
  // ends its row at column 64, and without this step the last two places would keep the screen's
  // brown. A five-digit size shifts the row by 2 and fills the band to its end.
  console.color(kBandLabel);
  console.blanks(18, 14, 53);
  console.blanks(19, 14, 53);
  draw_size_row(console, database_size, setup);
  draw_last_drawing_row(console, last, setup);
}

}  // namespace

void draw_bank_screen(Console& console, int database_size, const Drawing& last,
                      const GameSetup& setup) {
  draw_frame(console);
  console.color(kTitle);
  console.put(4, 28, "THE WINNING NUMBERS BANK");
  console.put(21, 18, kProductTitleMark);
  draw_summary(console, database_size, last, setup);
}

BankItem run_bank_menu(Console& console) {
  // The panel is blanked before the arrow and the menu are drawn, since blanking it later would
  // wipe them out.
  console.color(kBlackOnBlack);
  blank_rows(console, 7, 15, 22, 37);
  console.color(kArrowHint);
  console.put(7, 57, std::string(1, glyph::kUpDownArrow));
  const MenuLayout layout{.column = 24,
                          .first_row = 8,
                          .spacing = 2,
                          .marker = glyph::kSquare,
                          .listing = kBrightWhiteOnBlack,
                          .selected = kBlackOnWhite,
                          .normal = kBrightWhiteOnBlack,
                          .exit = Colours{.fg = kLightGreen, .bg = kBlue}};
  HighlightMenu menu(console, layout,
                     {" ADD Winning Lottery Numbers ", " UPDATE/CHANGE Lottery Numbers ",
                      " DELETE Lottery Numbers ", " RETURN TO MAIN MENU "});
  // The cast relies on run() numbering the items from 1 in the order listed above, which must stay
  // the order of the BankItem values.
  return static_cast<BankItem>(menu.run());
}

}  // namespace quorvix
