#include "menu/system_setup.h"

#include <initializer_list>
#include <string_view>

#include "common/files/config.h"
#include "common/files/drawings.h"
#include "common/ui/box.h"
#include "common/ui/fields.h"
#include "common/ui/messages.h"
#include "common/ui/paint.h"
#include "menu/backup_screen.h"
#include "menu/brand.h"
#include "menu/create_database.h"
#include "menu/palette.h"
#include "menu/setup_files.h"
#include "menu/setup_questions.h"

namespace quorvix {
namespace {

using namespace palette;

constexpr Colours kLetter{0, 7};

// One line of the choice list: its letter on white, then its text in pieces.
void put_choice(Console& console, int row, std::string_view letter,
                std::initializer_list<TextPiece> text) {
  console.color(kLetter);
  console.put(row, 17, letter);
  put_pieces(console, row, 22, text);
}

char lower(const Key& key) {
  if (key.size() != 1) return '\0';
  const char c = key[0];
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

SetupExit SystemSetup::run() {
  draw_frame();
  for (;;) {
    list_choices();
    const Key choice = single_key_field(console_, 19, 54);
    if (is_esc(choice)) return SetupExit::MainMenu;
    console_.pause(1500);
    if (std::optional<SetupExit> exit = dispatch(choice)) return *exit;
  }
}

void SystemSetup::draw_frame() {
  repaint_screen(console_, Colours{15, 0});
  draw_box(console_, 2, 17, 4, 63);
  console_.put(2, 22, brand::kBoxNotice);
  console_.color(7, 0);
  console_.put(23, 19, brand::kTitleMark);
  console_.color(kYellow);
  console_.put(3, 34, "SYSTEM SETUP");
}

void SystemSetup::list_choices() {
  put_choice(console_, 7, " A ",
             {{"CREATE ", kLightGreen}, {"NEW Lottery Number Data Base", kLightCyan}});
  put_choice(console_, 9, " B ",
             {{"CHANGE ", kLightGreen},
              {"To ", kLightCyan},
              {"DIFFERENT", kLightGreen},
              {" Lottery Data Base", kLightCyan}});
  put_choice(console_, 11, " C ",
             {{"ADD/DELETE ", kLightGreen}, {"BONUS Number In Lottery Data Base", kLightCyan}});
  put_choice(console_, 13, " D ",
             {{"HOW TO BACKUP ", kLightGreen}, {"Existing Lottery Data Base", kLightCyan}});
  put_choice(console_, 15, " E ", {{"RETURN ", kLightGreen}, {"To MAIN MENU", kLightCyan}});
  console_.color(kYellow);
  console_.put(19, 27, "Enter SYSTEM SETUP Choice: ");
}

std::optional<SetupExit> SystemSetup::dispatch(const Key& choice) {
  std::optional<SetupExit> exit;
  switch (lower(choice)) {
    case 'a':
      exit = create_database();
      break;
    case 'b':
      exit = after_questions(ask_game_questions(console_, state_));
      break;
    case 'c':
      exit = after_questions(ask_bonus_questions(console_, state_));
      break;
    case 'd':
      show_backup_instructions(console_);
      break;
    case 'e':
      return leave_and_save();
    default:
      show_timed_message(
          console_, TimedMessage{21, 28, "INVALID CHOICE - TRY AGAIN", kLightRed, kErrorPause, 33});
      return std::nullopt;
  }
  if (!exit) blank_rows(console_, 6, 22, 1, 73);
  return exit;
}

std::optional<SetupExit> SystemSetup::create_database() {
  if (prepare_new_database(console_, suite_, state_) != CreateEnd::Pending) return std::nullopt;
  return after_questions(ask_game_questions(console_, state_));
}

// ESC at a question abandons a change to a different database; answering the
// last question of one leaves SYSTEM SETUP to ask for its drive.
std::optional<SetupExit> SystemSetup::after_questions(QuestionsEnd end) {
  if (end == QuestionsEnd::Escaped) {
    state_.change_drive = false;
    return std::nullopt;
  }
  if (state_.change_drive) return leave_and_save();
  return std::nullopt;
}

SetupExit SystemSetup::leave_and_save() {
  if (state_.create_pending()) {
    write_new_database();
  } else {
    save_setup(suite_, state_.setup);
    console_.cls();
  }
  console_.color(kYellow);
  return SetupExit::DriveCheck;
}

// The database first, so that a drive that cannot be written leaves every
// setup file as it was.
void SystemSetup::write_new_database() {
  GameSetup fresh = state_.setup;
  fresh.drawings = 0;
  DrawingDatabase(suite_, fresh.drive).create(fresh);
  write_setup(suite_, fresh.drive.setup_file(), fresh);
  write_setup(suite_, kCurrentSetupFile, state_.setup);
  state_.create_written();
}

}  // namespace quorvix
