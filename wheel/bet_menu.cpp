/*
 * Paints the bet menu's screen and runs its choice. paint_bet_menu_background clears everything,
 * so it comes before draw_bet_menu_frame, and choose_bet expects both done, as it adds only the
 * menu's items and the refusal message. The choice is a loop: an item that ranks the numbers is
 * returned only when enough drawings are recorded; otherwise the message is shown and a new menu
 * is run.
 */
#include "wheel/bet_menu.h"

#include <string>

#include "common/console/glyphs.h"
#include "common/text/brand.h"
#include "common/ui/box.h"
#include "common/ui/colours.h"
#include "common/ui/menu.h"
#include "common/ui/messages.h"
#include "common/ui/paint.h"

namespace quorvix {
namespace {

using namespace colour;

constexpr int kFewestForRanking = 10;

constexpr int kTop = 2, kLeft = 10, kBottom = 18, kRight = 70, kTitleBar = 6;

void draw_vertical_edges(Console& console, int top, int bottom) {
  draw_column(console, kLeft, top, bottom, glyph::kBoxVertical);
  draw_column(console, kRight, top, bottom, glyph::kBoxVertical);
}

// Glyph by glyph in the frame's order: the top row, the edges above the title
// bar, the title bar, the edges below it, the bottom row.
void draw_menu_box(Console& console) {
  console.put(kTop, kLeft, std::string(1, glyph::kBoxTopLeft));
  draw_run(console, kTop, kLeft + 1, kRight - kLeft - 1, glyph::kBoxHorizontal);
  console.put(kTop, kRight, std::string(1, glyph::kBoxTopRight));
  draw_vertical_edges(console, kTop + 1, kTitleBar - 1);
  draw_box_divider(console, kTitleBar, kLeft, kRight);
  draw_vertical_edges(console, kTitleBar + 1, kBottom - 1);
  console.put(kBottom, kLeft, std::string(1, glyph::kBoxBottomLeft));
  draw_run(console, kBottom, kLeft + 1, kRight - kLeft - 1, glyph::kBoxHorizontal);
  console.put(kBottom, kRight, std::string(1, glyph::kBoxBottomRight));
}

HighlightMenu make_bet_menu(Console& console) {
  const MenuLayout layout{.column = 15,
                          .first_row = 8,
                          .spacing = 1,
                          .marker = glyph::kSquare,
                          .listing = kLightGreenOnBlack,
                          .selected = kBlackOnWhite,
                          .normal = kLightGreenOnBlack,
                          .exit = kBlackOnCyan};
  // The order here must be that of BetItem, since choose_bet turns the position in the list,
  // counted from 1, straight into the enumerator. Nine rows from row 8 reach row 16, within the
  // black area.
  return HighlightMenu(console, layout,
                       {" Select HOT NUMBERS Only     (WHEELING SYSTEMS) ",
                        " Select DUE NUMBERS Only     (WHEELING SYSTEMS) ",
                        " ZYN Special COMBO Selection (WHEELING SYSTEMS) ",
                        " Select YOUR OWN Numbers     (WHEELING SYSTEMS) ",
                        " Purely RANDOM Selection     (WHEELING SYSTEMS) ",
                        " ROLL YOUR OWN               (STRAIGHT TICKETS) ",
                        " CHECK YOUR BETS             (WHEELING SYSTEMS) ",
                        " CHECK FOR WINNERS           (DATA BASE SEARCH) ",
                        " <<<<<<<<<<<< Return To Main Menu >>>>>>>>>>>>> "});
}

bool needs_ranking(BetItem item) {
  return item == BetItem::Hot || item == BetItem::Due || item == BetItem::Combo;
}

// Blanked in the screen's red.
void refuse_short_database(Console& console) {
  // The 10 in the text is written out and has to follow kFewestForRanking. The 73 blanks, columns
  // 5 to 77, cover the message's 72 characters.
  show_timed_message(
      console, {.row = 21,
                .column = 5,
                .text = " Sorry, Request Aborted.... Data Base MUST Contain 10 or More Drawings. ",
                .colours = kBlackOnWhite,
                .pause = 9000,
                .blank_width = 73,
                .blank_colours = kRedOnRed});
}

}  // namespace

void paint_bet_menu_background(Console& console) {
  console.cls();
  console.color(kBrightWhite, kRed, kRed);
  console.cls();
  console.color(kYellowOnRed);
  console.cls();
}

void draw_bet_menu_frame(Console& console) {
  console.color(kYellowOnRed);
  draw_menu_box(console);
  console.color(kBlackOnBlack);
  // Rows 7 to 17, columns 12 to 68: one red column stays between the area and the box's edges at
  // 10 and 70. Done before the arrow, which stands inside the area.
  blank_rows(console, 7, 17, 12, 57);
  console.color(kYellowOnBlack);
  console.put(7, 67, std::string(1, glyph::kUpDownArrow));
  console.color(kYellowOnRed);
  // On the box's top row, so it has to follow the box or the border would cover it.
  console.put(2, 22, kScreenNotice);
  console.color(kRedOnWhite);
  console.put(4, 27, " PLACE YOUR BETS MAIN MENU ");
  console.color(kYellowOnRed);
  console.put(23, 18, kProductTitleMark);
}

BetItem choose_bet(Console& console, int recorded_drawings) {
  for (;;) {
    console.color(kLightGreenOnBlack);
    const auto item = static_cast<BetItem>(make_bet_menu(console).run());
    // With 9 drawings recorded items 1 to 3 are refused, with 10 they pass; items 4 to 9 do not
    // depend on the count.
    if (!needs_ranking(item) || recorded_drawings >= kFewestForRanking) return item;
    refuse_short_database(console);
  }
}

}  // namespace quorvix
