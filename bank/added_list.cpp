/*
 * Draws the list of added drawings on the console, a box that moves its bottom edge down as rows
 * come in. lines_ is both the number of rows used in the current round and the offset of the
 * newest one below the top edge. wrap_if_full() has to run between two calls of add(), or a
 * fourteenth drawing would land below the box.
 */
#include "bank/added_list.h"

#include <string>

#include "bank/record_view.h"
#include "common/console/glyphs.h"
#include "common/text/numtext.h"
#include "common/ui/box.h"

namespace quorvix {
namespace {

using namespace colour;

constexpr int kLeft = 41;
constexpr int kRight = 76;
constexpr int kTopRow = 6;

constexpr Colours kFrame{.fg = kLightGreen, .bg = kBlue};
constexpr Colours kHeading{.fg = kLightCyan, .bg = kBlue};
constexpr Colours kReplacedDate{.fg = kYellow, .bg = kBlue};

void edge_line(Console& console, int row, char left, char right) {
  console.put(row, kLeft, std::string(1, left));
  draw_run(console, row, kLeft + 1, kRight - kLeft - 1, glyph::kBoxHorizontal);
  console.put(row, kRight, std::string(1, right));
}

}  // namespace

void AddedList::draw_frame() {
  console_.color(kFrame);
  edge_line(console_, kTopRow, glyph::kBoxTopLeft, glyph::kBoxTopRight);
  // Only the new row needs sides; they overwrite the ends of the previous bottom edge. The first
  // drawing puts sides on row 7 and the bottom on row 8, the thirteenth on 19 and 20.
  console_.put(kTopRow + lines_, kLeft, std::string(1, glyph::kBoxVertical));
  console_.put(kTopRow + lines_, kRight, std::string(1, glyph::kBoxVertical));
  edge_line(console_, kTopRow + lines_ + 1, glyph::kBoxBottomLeft, glyph::kBoxBottomRight);
}

void AddedList::add(const Drawing& drawing, bool replaced, int database_size) {
  ++lines_;
  console_.color(kHeading);
  console_.put(5, 45, "WINNING NUMBER RECORD:");
  console_.color(kYellowOnBlue);
  console_.put(5, 67, count_text(database_size, 4));
  if (!frame_complete_) draw_frame();
  const int row = kTopRow + lines_;
  // Clears the 34 columns between the sides, which hold the former bottom edge or, after a wrap,
  // an older drawing.
  console_.blanks(row, kLeft + 1, kRight - kLeft - 1);
  show_drawing_row(console_, row, drawing, replaced ? kReplacedDate : kRecordDate, shown_);
}

void AddedList::wrap_if_full() {
  if (lines_ != kMaxLines) return;
  frame_complete_ = true;
  lines_ = 0;
}

}  // namespace quorvix
