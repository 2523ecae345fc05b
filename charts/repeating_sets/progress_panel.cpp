#include "charts/repeating_sets/progress_panel.h"

#include <algorithm>
#include <string>

#include "charts/repeating_sets/set_cells.h"
#include "common/text/numtext.h"
#include "common/ui/colours.h"
#include "common/ui/paint.h"

namespace quorvix {
namespace {

std::string picture(std::string_view picture, int value) {
  return picture_text(picture, static_cast<float>(value));
}

// The blanks after z and the drawings: "###" from column 61, under "DRAWING"
// (columns 59 to 65); more digits run on to column 65, and a figure wider
// still starts further left, so that it never ends past the title above it.
std::string drawings_text(int drawings) {
  const std::string text = count_text(drawings, 3);
  constexpr std::size_t kPlacesToTitleEnd = 5;
  const std::size_t over = text.size() > kPlacesToTitleEnd ? text.size() - kPlacesToTitleEnd : 0;
  return std::string(12 - std::min<std::size_t>(over, 12), ' ') + text;
}

}  // namespace

void draw_progress_panel(Console& console) {
  console.color(kBlueOnWhite);
  blank_rows(console, 10, 15, 13, 55);
  console.put(11, 15, "MATCH          MATCH          MATCH         DRAWING");
  console.put(12, 15, "NUMBER         PAIR           TRIPLE        CHECK");
  console.put(13, 15, "------         ------         ------        -------");
  console.color(kLightCyanOnRed);
  console.put(17, 13, "LAST PAIR FOUND:          LAST TRIPLE FOUND:");
}

void show_progress(Console& console, const SearchProgress& progress, int highest) {
  const std::string gap13(13, ' ');
  console.color(kRedOnWhite);
  console.put(14, 17,
              picture("##", progress.x) + gap13 + picture("##", progress.y) + gap13 +
                  picture("##", std::min(progress.z, highest)) + drawings_text(progress.drawings));
  console.color(kBlackOnWhite);
  if (progress.last_pair) console.put(17, 30, set_numbers_text(*progress.last_pair));
  if (progress.last_triple) console.put(17, 58, set_numbers_text(*progress.last_triple));
}

}  // namespace quorvix
