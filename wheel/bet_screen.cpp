/*
 * Draws the common parts of the bet screens at fixed rows and columns. draw_bet_head repaints the
 * whole screen and so comes first; the legend and the question box are laid over it afterwards.
 * The ranking notice and the question box share row 12, so the notice has to be erased before the
 * box is drawn.
 */
#include "wheel/bet_screen.h"

#include <string>

#include "common/console/glyphs.h"
#include "common/text/brand.h"
#include "common/text/numtext.h"
#include "common/ui/box.h"
#include "common/ui/colours.h"
#include "common/ui/paint.h"
#include "common/ui/title_frame.h"

namespace quorvix {
namespace {

using namespace colour;

constexpr int kLegendTop = 6;
constexpr int kRulerRow = 7;

}  // namespace

void draw_bet_head(Console& console, const BetHead& head) {
  repaint_screen(console, kBlueOnWhite, kWhite);
  draw_title_frame(console, {.notice = kScreenNotice, .title_colours = kRedOnWhite});
  console.put(3, 25, "PLACE YOUR BETS - BET COMPILER");
  console.color(kYellowOnBlue);
  console.blanks(5, 2, 78);
  console.put(5, 2, head.description);
  console.color(head.label_colours);
  console.put(5, 51, head.label);
  console.color(kLightGreen, kBlue);
  console.put(5, 67, " PICK 6 /" + number_text(static_cast<float>(head.highest)));
}

void erase_ranking_notice(Console& console) {
  console.color(kBlueOnWhite);
  console.blanks(12, 18, 47);
}

void draw_position_legend(Console& console, int size, const LegendStyle& style) {
  console.color(style.labels);
  console.put(kLegendTop, 2, style.positions_label);
  console.put(kNumbersRow, 2, style.numbers_label);
  for (int k = 1; k <= size; ++k) {
    console.put(kLegendTop, position_column(k) - 1, number_text(static_cast<float>(k)));
  }
  console.color(style.ruler);
  const std::string mark{glyph::kLightHorizontal, glyph::kLightHorizontal, glyph::kLightCross,
                         glyph::kLightHorizontal};
  // Each mark is as wide as the step between positions, four cells, so the marks join into one
  // ruler. The last is then overwritten with an end piece: for 8 positions, columns 36 to 39.
  for (int k = 1; k <= size; ++k) console.put(kRulerRow, position_column(k), mark);
  const std::string end{glyph::kLightHorizontal, glyph::kLightHorizontal, glyph::kLightLeftTee,
                        ' '};
  console.put(kRulerRow, position_column(size), end);
}

void draw_question_box(Console& console, Colours colours) {
  console.color(colours);
  blank_rows(console, 11, 13, 10, 61);
  draw_box(console, 11, 10, 13, 70);
}

bool continue_prompt(Console& console) {
  console.color(kYellowOnBlue);
  console.put(22, 26, " < Press ANY Key To Continue > ");
  if (is_esc(console.wait_key())) return false;
  console.color(kBlueOnWhite);
  // 33 blanks for a prompt of 31 characters, in the screen's blue on white; after ESC the prompt
  // is left standing.
  console.blanks(22, 26, 33);
  return true;
}

}  // namespace quorvix
