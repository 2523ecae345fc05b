/*
 * Paints the choices once, then loops over a one-key prompt until the key names a system or is
 * ESC. The table of places drives the painting, while label texts and the meaning of a key come
 * from the shared system lookups. A wrong key costs a timed message and another round, without a
 * full repaint.
 */
#include "wheel/system_selection.h"

#include "common/text/brand.h"
#include "common/ui/colours.h"
#include "common/ui/fields.h"
#include "common/ui/messages.h"
#include "common/ui/paint.h"
#include "common/ui/title_frame.h"

namespace quorvix {
namespace {

using namespace colour;

constexpr Colours kScreen{.fg = kLightGreen, .bg = kBrown};
constexpr Colours kLabel{.fg = kLightCyan, .bg = kBrown};
constexpr Colours kHeading{.fg = kYellow, .bg = kBrown};

// Where each letter's box starts, in the order the choices are written.
struct ChoicePlace {
  char letter;
  int row;
  int column;
};

constexpr ChoicePlace kPlaces[] = {
    {'A', 6, 7},   {'B', 11, 7},  {'C', 13, 7},  {'D', 15, 7},  {'E', 17, 7},
    {'F', 8, 31},  {'G', 10, 31}, {'H', 12, 31}, {'I', 14, 31}, {'J', 16, 31},
    {'K', 18, 31}, {'L', 20, 31}, {'M', 6, 55},  {'N', 8, 55},  {'O', 10, 55},
    {'P', 12, 55}, {'Q', 14, 55}, {'R', 16, 55}, {'S', 18, 55}, {'T', 20, 55},
};

void draw_choice(Console& console, const ChoicePlace& place) {
  // Every letter in the table must be one that system_of_letter knows, since its result is
  // dereferenced directly.
  const WheelSystem& system = *system_of_letter(place.letter);
  console.color(kRedOnWhite);
  console.put(place.row, place.column, std::string{' ', place.letter, ' '});
  console.color(kLabel);
  console.print(system.label, true);
}

void draw_screen(Console& console) {
  repaint_screen(console, kScreen, kBrown);
  draw_title_frame(console, {.notice = kScreenNotice});
  console.color(kLabel);
  console.put(3, 23, "PLACE YOUR BETS - SYSTEM SELECTION");
  for (const ChoicePlace& place : kPlaces) {
    // A heading is painted just before the first box beneath it: B stands on row 11 under the
    // heading on row 9, F on row 8 under the one on row 6.
    if (place.letter == 'B') {
      console.color(kHeading);
      console.put(9, 9, "  FULL SYSTEMS:");
    }
    if (place.letter == 'F') {
      console.color(kHeading);
      console.put(6, 32, "ABBREVIATED SYSTEMS:");
    }
    draw_choice(console, place);
  }
}

Key prompt_for_choice(Console& console) {
  console.color(kWhite, kBrown);
  // Redrawn on each round because the invalid-choice message is written over row 22 from column
  // 25.
  console.put(22, 30, "< Press ESC To EXIT >");
  console.color(kBrightWhite, kBrown);
  console.put(20, 7, "ENTER CHOICE: ");
  console.color(kHeading);
  // The prompt's 14 characters fill columns 7 to 20, so the field sits at 21.
  return single_key_field(console, 20, 21, {.mark = blinking(kYellow), .echo = kYellow});
}

}  // namespace

std::optional<ChosenSystem> choose_system(Console& console) {
  draw_screen(console);
  for (;;) {
    const Key key = prompt_for_choice(console);
    if (is_esc(key)) return std::nullopt;
    console.pause(1500);
    if (const WheelSystem* system = system_of_key(key)) return ChosenSystem{system, key};
    show_timed_message(console, {.row = 22,
                                 .column = 25,
                                 .text = "< INVALID CHOICE - TRY AGAIN >",
                                 .colours = {.fg = kBlack, .bg = kBrown},
                                 .pause = 4000,
                                 .blank_width = 33});
  }
}

}  // namespace quorvix
