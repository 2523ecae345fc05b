/*
 * Asks where the games go and loops until it has a usable answer or ESC. The box is drawn once
 * before the loop, while each round writes the question again, because the message for a wrong key
 * lies over the same cells of row 12. A usable answer erases the box; ESC returns at once and
 * leaves it on the screen.
 */
#include "wheel/output_question.h"

#include <string>

#include "common/console/glyphs.h"
#include "common/ui/colours.h"
#include "common/ui/fields.h"
#include "common/ui/messages.h"
#include "common/ui/paint.h"
#include "common/ui/title_frame.h"
#include "wheel/bet_screen.h"

namespace quorvix {
namespace {

using namespace colour;

constexpr SingleKeyStyle kAnswerKey{.mark = blinking(kBrightWhite), .echo = kBrightWhite};

// The question, its mark and the ESC hint; then the key, echoed.
Key ask(Console& console) {
  console.color(kBrightWhiteOnBlue);
  console.put(12, 15, "Send Game Selections to SCREEN or PRINTER (S/P)?");
  console.color(kAnswerKey.mark, kBlue);
  console.put(12, 64, std::string(1, glyph::kFieldMark));
  console.color(kBlackOnWhite);
  show_exit_hint(console, {.text = "Press ESC To Exit", .blanks = 20});
  console.color(kBrightWhiteOnBlue);
  const Key key = single_key_field(console, 12, 64, kAnswerKey);
  // The pause keeps the echoed key in view before the answer is acted on; ESC skips it.
  if (!is_esc(key)) console.pause(1500);
  return key;
}

}  // namespace

std::optional<GamesTo> ask_screen_or_printer(Console& console) {
  draw_question_box(console, kYellowOnBlue);
  for (;;) {
    const Key key = ask(console);
    if (is_esc(key)) return std::nullopt;
    if (is_one_of(key, "SsPp")) {
      console.color(kWhite, kWhite);
      blank_rows(console, 11, 13, 10, 71);
      return lower(key) == 's' ? GamesTo::Screen : GamesTo::Printer;
    }
    // The 51 characters cover columns 15 to 65, so they hide both the question and the key echoed
    // at column 64.
    show_timed_message(console, {.row = 12,
                                 .column = 15,
                                 .text = "   Please Type 'S' for SCREEN or 'P' for PRINTER   ",
                                 .colours = kYellowOnBlue});
  }
}

}  // namespace quorvix
