/*
 * Runs the data-drive prompt as a loop: the question is painted, one key is read, and ESC or an
 * accepted letter ends it. A wrong key shows a timed refusal that clears the screen, which is why
 * each round paints the question again.
 */
#include "menu/drive_question.h"

#include "common/ui/colours.h"
#include "common/ui/fields.h"
#include "common/ui/paint.h"

namespace quorvix {
namespace {

void show_question(Console& console) {
  // The first piece takes whatever colours are current, so the caller's colour choice shows here.
  // The 58 characters from column 11 end at column 68, one blank before the answer field at column
  // 70.
  put_pieces(console, 13, 11,
             {{"Enter DRIVE Designation for ", console.colours()},
              {"LOTTERY ", kLightGreenOnBlack},
              {"Data Base (A,B,C) --->", kYellowOnBlack}});
  console.color(kBrightWhiteOnBlack);
  console.put(22, 32, "(Press ESC To EXIT)");
}

// The wrong key's message in the colours the field left current.
void reject_drive_key(Console& console) {
  console.cls();
  console.put(12, 17, "Please Enter 'A' or 'B' or 'C' for Data Drive");
  console.put(14, 35, "Try Again........");
  console.pause(3000);
  repaint_screen(console, kYellowOnBlack);
}

}  // namespace

void show_change_banner(Console& console) {
  console.color(kRedOnWhite);
  console.put(8, 19, "   CHANGE TO DIFFERENT LOTTERY DATA BASE   ");
}

bool is_drive_key(const Key& key) { return DriveLetter(key).is_accepted(); }

std::optional<DriveLetter> ask_drive_letter(Console& console) {
  for (;;) {
    show_question(console);
    const Key key = single_key_field(console, 13, 70);
    if (is_esc(key)) return std::nullopt;
    // The key becomes the DriveLetter with its case kept.
    if (is_drive_key(key)) return key;
    reject_drive_key(console);
  }
}

}  // namespace quorvix
