/*
 * Plays an opening animation by writing text to fixed screen cells with pauses between the steps.
 * The steps run in one order: box 1 and the text inside it, box 2 and its title lines, the slogan
 * above box 2, the footer, then a loop that ends on a key. They share the console's current
 * colour, so a step that sets none draws in the one left before it. No key is read until that
 * closing loop.
 */
#include "menu/splash.h"

#include <string>
#include <string_view>

#include "common/console/glyphs.h"
#include "common/text/brand.h"
#include "common/ui/colours.h"
#include "menu/product_lines.h"

namespace quorvix {
namespace {

constexpr Colours kBlinkingLightBlueOnBlack{.fg = colour::blinking(colour::kLightBlue),
                                           .bg = colour::kBlack};
constexpr Colours kBlinkingLightGreenOnBlack{.fg = colour::blinking(colour::kLightGreen),
                                            .bg = colour::kBlack};

constexpr long kTitlePause = 2500;
constexpr long kLetterPause = 500;
constexpr long kDotPause = 600;
constexpr std::string_view kSlogan = "'We Want YOU To Be a WINNER!'";
// Slogan letters 1-9 and 14-29 are typed out; 10-13 ("YOU ") appear at once.
constexpr std::size_t kYouFirst = 9;
// Counts the space after YOU, so typing resumes at index 9 + 4 = 13, the T of "To".
constexpr std::size_t kYouLength = 4;
constexpr int kSloganRow = 8;
// The 29 characters take columns 9 to 37, which keeps the slogan clear of box 1's left edge at
// column 40.
constexpr int kSloganColumn = 9;

void put_glyph(Console& console, int row, int column, char glyph) {
  console.put(row, column, std::string(1, glyph));
}

// A straight run of one glyph from (row, column) to (last_row, last_column),
// drawn cell by cell in that direction.
void draw_run_to(Console& console, int row, int column, int last_row, int last_column, char glyph) {
  // Each step is -1, 0 or 1: from (11, 73) to (6, 73) the row step is -1 and the column step 0.
  // The loop stops only on the exact last cell, so both ends must lie on one row, column or true
  // diagonal, or it would never end. Equal ends draw a single cell.
  const int row_step = (last_row > row) - (last_row < row);
  const int column_step = (last_column > column) - (last_column < column);
  for (;; row += row_step, column += column_step) {
    put_glyph(console, row, column, glyph);
    if (row == last_row && column == last_column) return;
  }
}

// Box 1 (rows 5-12, columns 40-73), from its shared corner round anticlockwise.
void draw_first_box(Console& console) {
  // The cross serves both boxes; draw_second_box leaves this cell alone, so it keeps the colour of
  // box 1.
  put_glyph(console, 12, 40, glyph::kBoxCross);
  draw_run_to(console, 12, 41, 12, 72, glyph::kBoxHorizontal);
  put_glyph(console, 12, 73, glyph::kBoxBottomRight);
  draw_run_to(console, 11, 73, 6, 73, glyph::kBoxVertical);
  put_glyph(console, 5, 73, glyph::kBoxTopRight);
  draw_run_to(console, 5, 72, 5, 41, glyph::kBoxHorizontal);
  put_glyph(console, 5, 40, glyph::kBoxTopLeft);
  draw_run_to(console, 6, 40, 11, 40, glyph::kBoxVertical);
}

// Box 2 (rows 12-20, columns 8-40), from the shared corner round anticlockwise.
void draw_second_box(Console& console) {
  draw_run_to(console, 12, 39, 12, 9, glyph::kBoxHorizontal);
  put_glyph(console, 12, 8, glyph::kBoxTopLeft);
  draw_run_to(console, 13, 8, 19, 8, glyph::kBoxVertical);
  put_glyph(console, 20, 8, glyph::kBoxBottomLeft);
  draw_run_to(console, 20, 9, 20, 39, glyph::kBoxHorizontal);
  put_glyph(console, 20, 40, glyph::kBoxBottomRight);
  draw_run_to(console, 19, 40, 13, 40, glyph::kBoxVertical);
}

void present(Console& console) {
  console.color(kBrightWhiteOnBlack);
  console.put(7, 44, brand::kMaker);
  console.color(kBlinkingLightBlueOnBlack);
  console.put(9, 53, "PRESENTS:");
  console.pause(4000);
  console.color(kBrightWhiteOnBlack);
  // Writing the same text over the same cells in a steady colour ends the blinking.
  console.put(9, 53, "PRESENTS:");
}

void show_title(Console& console) {
  console.color(kLightCyanOnBlack);
  console.put(14, 17, brand::kSplashTitle1);
  console.pause(kTitlePause);
  console.color(kLightGreenOnBlack);
  console.put(16, 18, "$ " + std::string(brand::kSplashTitle2) + " $");
  console.pause(kTitlePause);
  console.color(kLightCyanOnBlack);
  console.put(18, 14, brand::kSplashTitle3);
}

// Slogan letter `i` (from 0) in its own cell.
void put_letter(Console& console, std::size_t i) {
  console.put(kSloganRow, kSloganColumn + static_cast<int>(i), kSlogan.substr(i, 1));
}

// Slogan letters [first, last) typed out, each followed by a pause.
void type_letters(Console& console, std::size_t first, std::size_t last) {
  for (std::size_t i = first; i < last; ++i) {
    put_letter(console, i);
    console.pause(kLetterPause);
  }
}

void show_slogan(Console& console) {
  console.color(kLightRedOnBlack);
  console.pause(kTitlePause);
  type_letters(console, 0, kYouFirst);
  console.color(kBlinkingLightGreenOnBlack);
  for (std::size_t i = kYouFirst; i < kYouFirst + kYouLength; ++i) put_letter(console, i);
  console.pause(3000);
  console.color(kYellowOnBlack);
  // Three characters are enough here: the fourth blinking cell holds a space, which has no glyph
  // to recolour.
  console.put(kSloganRow, kSloganColumn + static_cast<int>(kYouFirst), "YOU");
  console.color(kLightRedOnBlack);
  console.pause(kLetterPause);
  type_letters(console, kYouFirst + kYouLength, kSlogan.size());
}

void show_footer(Console& console) {
  constexpr int kFooterWidth = 62;
  console.color(kLightCyanOnBlack);
  console.put(22, 10, brand::centred(kProductTitleMark, kFooterWidth));
  console.put(23, 10, brand::centred(brand::kSplashNotice, kFooterWidth));
  console.put(3, 26, brand::kVersion);
  // This colour stays in force for the dots of wait_with_dots, which sets none.
  console.color(kLightGreenOnBlack);
  console.put(16, 51, "PRESS ANY KEY");
  console.put(17, 52, "TO CONTINUE");
}

// One key read per cycle of four dots; a key read at the start of a cycle ends
// the loop when that cycle is done.
void wait_with_dots(Console& console) {
  for (;;) {
    // The key is kept until the four dots have been drawn and blanked, so the loop never leaves a
    // partial row of dots behind. A key that arrives after this read can count only at the next
    // cycle's read.
    const Key key = console.inkey();
    for (int column = 63; column <= 66; ++column) {
      console.put(17, column, ".");
      console.pause(kDotPause);
    }
    // The dots follow "TO CONTINUE", which ends at column 62; the blanks cover their columns 63 to
    // 66 and one cell more.
    console.blanks(17, 63, 5);
    console.pause(kDotPause);
    if (!key.empty()) return;
  }
}

}  // namespace

void play_splash(Console& console) {
  // No colour is set before this call, so box 1 appears in the one the caller left.
  draw_first_box(console);
  present(console);
  // present leaves bright white in force, and box 2 would be drawn in it without this change.
  console.color(kYellowOnBlack);
  draw_second_box(console);
  show_title(console);
  show_slogan(console);
  show_footer(console);
  wait_with_dots(console);
}

}  // namespace quorvix
