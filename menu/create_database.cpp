/*
 * Takes the user through a warning, a yes or no and the choice of a drive for a new database. The
 * decision is left in the MenuRun state as a pending create, and the returned CreateEnd tells the
 * caller which way the dialogue ended.
 */
#include "menu/create_database.h"

#include <string>

#include "common/files/drive_letter.h"
#include "common/ui/colours.h"
#include "common/ui/fields.h"
#include "common/ui/messages.h"
#include "common/ui/paint.h"
#include "menu/drive_question.h"

namespace quorvix {
namespace {

// Run before the warning and again after a yes, because the drive question shares row 13 with the
// warning's text.
void clear_create_area(Console& console) { blank_rows(console, 6, 22, 8, 67); }

void show_warning(Console& console) {
  clear_create_area(console);
  console.color(kLightRedOnBlack);
  console.beep();
  console.put(8, 32, "*** WARNING! ***");
  put_pieces(console, 12, 13,
             {{"Lottery Data Base will be ", kLightGreenOnBlack},
              {"DESTROYED", kLightRedOnBlack},
              {" if you specify drive", kLightGreenOnBlack}});
  put_pieces(console, 13, 13,
             {{"with an", kLightGreenOnBlack},
              {" EXISTING ", kCyanOnBlack},
              {"LOTTERY DATA Base.  If you require more", kLightGreenOnBlack}});
  put_pieces(console, 14, 13,
             {{"information, consult ", kLightGreenOnBlack}, {"USER'S GUIDE.", kYellowOnBlack}});
  console.color(kYellowOnBlack);
  console.put(18, 26, "Do you wish to continue (Y/N)?");
}

// The new database's drive as typed, or nullopt after ESC.
std::optional<DriveLetter> ask_new_drive(Console& console) {
  // Only ESC or a drive key ends the loop; other keys bring the message, then the question again.
  for (;;) {
    put_pieces(console, 13, 15,
               {{"Enter Drive Location For ", kYellowOnBlack},
                {"NEW", kCyanOnBlack},
                {" Data Base (A, B, or C): ", kYellowOnBlack}});
    // The question's 53 characters fill columns 15 to 67, so the field follows at 68; rewording it
    // means moving the field.
    const Key key = single_key_field(console, 13, 68);
    if (is_esc(key)) return std::nullopt;
    if (is_drive_key(key)) return key;
    show_timed_message(console, {.row = 15,
                                 .column = 28,
                                 .text = "INVALID ENTRY - TRY AGAIN",
                                 .colours = kLightRedOnBlack,
                                 .blank_width = 34});
  }
}

}  // namespace

CreateEnd prepare_new_database(Console& console, const SuiteDir& suite, MenuRun& state) {
  show_warning(console);
  const Key answer = single_key_field(console, 18, 57);
  // A new answer replaces any create still waiting for E.
  state.end_create();
  // Whatever is_yes does not accept counts as a refusal.
  if (!is_yes(answer)) return CreateEnd::Declined;
  clear_create_area(console);
  state.creating = true;
  const std::optional<DriveLetter> drive = ask_new_drive(console);
  if (!drive) {
    // Takes back the create marked above, so that ESC leaves none pending without a drive.
    state.end_create();
    return CreateEnd::Abandoned;
  }
  state.create_drive = *drive;
  console.color(kLightGreenOnBlack);
  console.put(15, 25, std::string("Creating New Data Base for Drive '") + drive->upper() + "'");
  suite.require_drive(*drive);
  show_ok(console, 17, 39, 1000);
  return CreateEnd::Pending;
}

}  // namespace quorvix
