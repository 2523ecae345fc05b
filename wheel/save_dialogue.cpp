/*
 * Asks two yes-or-no questions in turn and reports whether the bet is to be saved. A no or ESC at
 * the first question skips the warning. Nothing is written here; the saving message is only shown,
 * and the caller acts on the result.
 */
#include "wheel/save_dialogue.h"

#include "common/ui/colours.h"
#include "common/ui/fields.h"
#include "common/ui/paint.h"
#include "wheel/bet_screen.h"

namespace quorvix {
namespace {

using namespace colour;

bool save_question(Console& console) {
  draw_question_box(console, kYellowOnRed);
  console.color(kLightCyanOnRed);
  console.put(12, 16, "Save Game Selections for CHECK YOUR BETS (Y/N)?");
  const Key key =
      single_key_field(console, 12, 64, {.mark = blinking(kLightCyan), .echo = kLightCyan});
  if (is_esc(key)) return false;
  // Leaves the echoed key readable before the screen changes; ESC has already returned.
  console.pause(1500);
  return is_yes(key);
}

bool warning_question(Console& console) {
  console.color(kWhite, kWhite);
  blank_rows(console, 9, 22, 1, 80);
  blank_rows(console, 11, 13, 10, 61);
  console.color(kBlackOnWhite);
  console.beep();
  console.put(11, 16, "WARNING! - Previously Saved Bets Will Be REMOVED");
  console.put(13, 25, "Do You Want To Continue (Y/N)? ");
  const Key key = single_key_field(console, 13, 56, {.mark = blinking(kBlack), .echo = kBlack});
  if (is_esc(key)) return false;
  console.pause(1000);
  return is_yes(key);
}

}  // namespace

bool confirm_save(Console& console) {
  if (!save_question(console) || !warning_question(console)) return false;
  console.blanks(11, 16, 55);
  // Columns 25 to 71, which take in the question and the key echoed at 56.
  console.blanks(13, 25, 47);
  console.color(blinking(kLightGreen), kBlack);
  console.put(11, 29, " Saving Bet Selections ");
  console.pause(1500);
  return true;
}

}  // namespace quorvix
