#include "menu/create_database.h"

#include <string>

#include "common/files/drive_letter.h"
#include "common/ui/fields.h"
#include "common/ui/messages.h"
#include "common/ui/paint.h"
#include "menu/drive_question.h"
#include "menu/palette.h"

namespace quorvix {
namespace {

using namespace palette;

void clear_create_area(Console& console) { blank_rows(console, 6, 22, 8, 67); }

void show_warning(Console& console) {
  clear_create_area(console);
  console.color(kLightRed);
  console.beep();
  console.put(8, 32, "*** WARNING! ***");
  put_pieces(console, 12, 13,
             {{"Lottery Data Base will be ", kLightGreen},
              {"DESTROYED", kLightRed},
              {" if you specify drive", kLightGreen}});
  put_pieces(console, 13, 13,
             {{"with an", kLightGreen},
              {" EXISTING ", kCyan},
              {"LOTTERY DATA Base.  If you require more", kLightGreen}});
  put_pieces(console, 14, 13, {{"information, consult ", kLightGreen}, {"USER'S GUIDE.", kYellow}});
  console.color(kYellow);
  console.put(18, 26, "Do you wish to continue (Y/N)?");
}

// The new database's drive as typed, or nullopt after ESC.
std::optional<std::string> ask_new_drive(Console& console) {
  for (;;) {
    put_pieces(console, 13, 15,
               {{"Enter Drive Location For ", kYellow},
                {"NEW", kCyan},
                {" Data Base (A, B, or C): ", kYellow}});
    const Key key = single_key_field(console, 13, 68);
    if (is_esc(key)) return std::nullopt;
    if (is_drive_key(key)) return key;
    show_timed_message(
        console, TimedMessage{15, 28, "INVALID ENTRY - TRY AGAIN", kLightRed, kErrorPause, 34});
  }
}

}  // namespace

CreateEnd prepare_new_database(Console& console, const SuiteDir& suite, MenuState& state) {
  show_warning(console);
  const Key answer = single_key_field(console, 18, 57);
  // A new answer replaces any create still waiting for E.
  state.drop_pending_create();
  if (answer != "Y" && answer != "y") return CreateEnd::Declined;
  clear_create_area(console);
  state.creating = true;
  const std::optional<std::string> drive = ask_new_drive(console);
  if (!drive) {
    state.drop_pending_create();
    return CreateEnd::Abandoned;
  }
  state.choose_create_drive(*drive);
  const DriveLetter letter(*drive);
  console.color(kLightGreen);
  console.put(15, 25, std::string("Creating New Data Base for Drive '") + letter.upper() + "'");
  suite.require_drive(letter);
  show_ok(console, 17, 39, 1000);
  return CreateEnd::Pending;
}

}  // namespace quorvix
