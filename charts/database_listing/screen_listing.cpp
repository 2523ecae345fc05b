/*
 * Shows the drawings in one forward pass, with a line counter that decides when to stop for a key.
 * The column header is written once, before the first drawing, and page clearing starts below it,
 * so it stays up for later pages. Each line is printed in coloured pieces from the current cursor
 * position, so the order of the calls sets the layout.
 */
#include "charts/database_listing/screen_listing.h"

#include "charts/database_listing/record_line.h"
#include "common/text/brand.h"
#include "common/ui/colours.h"
#include "common/ui/paint.h"

namespace quorvix {
namespace {

using namespace colour;

constexpr Colours kLightMagentaOnBlack{.fg = kLightMagenta, .bg = kBlack};
constexpr int kPromptRow = 22;

void show_column_header(Console& console, std::string_view bonus_code) {
  const ColumnHeader header = column_header(bonus_code, ListingMedium::Screen);
  console.color(kYellowOnBlack);
  console.print(header.text, true);
  console.color(kCyanOnBlack);
  console.print(header.bonus);
}

void show_record(Console& console, const RecordLine& line) {
  console.color(kBrightWhiteOnBlack);
  console.print(line.count, true);
  console.color(kLightGreenOnBlack);
  console.print(line.date, true);
  console.color(kLightCyanOnBlack);
  console.print(line.numbers, true);
  console.color(kLightMagentaOnBlack);
  console.print(line.bonus);
}

// The prompt at the foot of a full page and its key; false on ESC. Any other
// key clears the page for the next one.
bool next_page(Console& console) {
  console.print("");
  console.color(kYellowOnBlack);
  console.put(kPromptRow, 17, "< Press ANY key to CONTINUE or ESC to EXIT >");
  if (is_esc(console.wait_key())) return false;
  // Rows 2 to 22 are blanked, which takes the prompt away with the records; row 1 keeps the
  // header.
  blank_rows(console, 2, kPromptRow, 1, 79);
  console.locate(2, 1);
  return true;
}

}  // namespace

void show_screen_listing(Console& console, std::span<const Drawing> drawings,
                         std::string_view bonus_code) {
  repaint_screen(console, kBrightWhiteOnBlack, kBlack);
  console.color(kWhiteOnBlack);
  console.put(23, 17, kProductTitleMark);
  console.locate(1, 1);
  int lines_on_page = 0;
  const auto listed = static_cast<int>(drawings.size());
  for (std::size_t k = 0; k < drawings.size(); ++k) {
    if (k == 0) show_column_header(console, bonus_code);
    const int position = static_cast<int>(k) + 1;
    show_record(console,
                record_line(position, listed, drawings[k], bonus_code, ListingMedium::Screen));
    // With exactly 20 drawings this prompt appears after the last one, and the completion prompt
    // then follows on an emptied page.
    if (++lines_on_page == kDrawingsPerScreenPage) {
      if (!next_page(console)) return;
      lines_on_page = 0;
    }
  }
  // An empty list comes straight here with no header; ESC at a page prompt returns before it.
  console.color(kLightRedOnBlack);
  console.put(kPromptRow, 17, "< LIST COMPLETE - PRESS ANY KEY TO CONTINUE >");
  console.wait_key();
}

}  // namespace quorvix
