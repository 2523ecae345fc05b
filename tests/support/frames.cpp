/*
 * Builds the expected text of each box edge and compares it with the screen through shows(),
 * stopping at the first mismatch so that the failure names that place. The title frame is checked
 * as such a box first, then its title, then the product title.
 */
#include "tests/support/frames.h"

#include <algorithm>
#include <string>

#include "common/console/glyphs.h"
#include "tests/support/checks.h"

namespace quorvix::testing {
namespace {

// A row of a box: `first`, the edge glyph between, `last`.
std::string box_row(char first, char edge, char last, int left, int right) {
  // The edge fills the columns strictly between the corners: left 17 and right 63 give 45 edge
  // glyphs, 47 cells in all.
  return first + std::string(static_cast<std::size_t>(right - left - 1), edge) + last;
}

}  // namespace

::testing::AssertionResult shows_box(const Screen& screen, const Box& box, Colours colours) {
  std::string top =
      box_row(glyph::kBoxTopLeft, glyph::kBoxHorizontal, glyph::kBoxTopRight, box.left, box.right);
  if (!box.notice.empty()) {
    // The notice replaces as many edge glyphs as it has characters, so the row keeps its width.
    // Column 22 in a box from column 17 is offset 5. The notice has to start and end within the
    // top edge.
    top.replace(static_cast<std::size_t>(box.notice_column - box.left), box.notice.size(),
                box.notice);
  }
  if (auto shown = shows(screen, box.top, box.left, top, colours); !shown) return shown;
  for (int row = box.top + 1; row < box.bottom; ++row) {
    if (std::ranges::find(box.dividers, row) != box.dividers.end()) {
      if (auto shown = shows(screen, row, box.left,
                             box_row(glyph::kBoxLeftTee, glyph::kBoxHorizontal, glyph::kBoxRightTee,
                                     box.left, box.right),
                             colours);
          !shown) {
        return shown;
      }
      continue;
    }
    // Only the two edge cells are compared; what stands inside the box is left to other checks.
    for (int column : {box.left, box.right}) {
      if (auto shown = shows(screen, row, column, std::string(1, glyph::kBoxVertical), colours);
          !shown) {
        return shown;
      }
    }
  }
  return shows(screen, box.bottom, box.left,
               box_row(glyph::kBoxBottomLeft, glyph::kBoxHorizontal, glyph::kBoxBottomRight,
                       box.left, box.right),
               colours);
}

::testing::AssertionResult shows_title_frame(const Screen& screen, const TitleFrameLook& frame) {
  const Box box{.top = 2,
                .left = 17,
                .bottom = 4,
                .right = frame.right,
                .notice = frame.notice,
                .notice_column = frame.notice_column};
  if (auto shown = shows_box(screen, box, frame.colours); !shown) return shown;
  // With no title given, row 3 is not checked between the edges.
  if (!frame.title.empty()) {
    if (auto shown = shows(screen, 3, frame.title_column, frame.title, frame.title_colours);
        !shown) {
      return shown;
    }
  }
  return shows(screen, frame.product_row, frame.product_column, "Quorvix (tm)",
               frame.product_colours.value_or(frame.colours));
}

}  // namespace quorvix::testing
