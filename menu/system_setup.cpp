#include "menu/system_setup.h"

#include <initializer_list>
#include <string_view>

#include "common/files/config.h"
#include "common/files/drawings.h"
#include "common/files/setup_files.h"
#include "common/ui/colours.h"
#include "common/ui/fields.h"
#include "common/ui/messages.h"
#include "common/ui/paint.h"
#include "common/ui/title_frame.h"
#include "menu/backup_screen.h"
#include "menu/product_lines.h"
#include "menu/create_database.h"
#include "menu/drive_question.h"
#include "menu/setup_questions.h"

namespace quorvix {
namespace {

constexpr Colours kLetter = kBlackOnWhite;

// One line of the choice list: its letter on white, then its text in pieces.
void put_choice(Console& console, int row, std::string_view letter,
                std::initializer_list<TextPiece> text) {
  console.color(kLetter);
  console.put(row, 17, letter);
  put_pieces(console, row, 22, text);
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

std::optional<SetupAnswers> SystemSetup::ask_again(const HeldNumbers& held) {
  draw_frame();
  show_change_banner(console_);
  console_.color(kYellowOnBlack);
  refuse_below_held(console_, held);
  SetupAnswers answers;
  const QuestionsEnd end = ask_game_questions(console_, state_, answers, held);
  // The drive is chosen already: no drive question follows.
  state_.change_drive = false;
  if (end == QuestionsEnd::Escaped) return std::nullopt;
  return answers;
}

void SystemSetup::draw_frame() {
  repaint_screen(console_, kBrightWhiteOnBlack);
  draw_title_frame(console_, {.notice = brand::kBoxNotice, .title_colours = kWhiteOnBlack});
  console_.color(kYellowOnBlack);
  console_.put(3, 34, "SYSTEM SETUP");
}

void SystemSetup::list_choices() {
  constexpr Colours kGreen = kLightGreenOnBlack;
  constexpr Colours kCyan = kLightCyanOnBlack;
  put_choice(console_, 7, " A ", {{"CREATE ", kGreen}, {"NEW Lottery Number Data Base", kCyan}});
  put_choice(
      console_, 9, " B ",
      {{"CHANGE ", kGreen}, {"To ", kCyan}, {"DIFFERENT", kGreen}, {" Lottery Data Base", kCyan}});
  put_choice(console_, 11, " C ",
             {{"ADD/DELETE ", kGreen}, {"BONUS Number In Lottery Data Base", kCyan}});
  put_choice(console_, 13, " D ",
             {{"HOW TO BACKUP ", kGreen}, {"Existing Lottery Data Base", kCyan}});
  put_choice(console_, 15, " E ", {{"RETURN ", kGreen}, {"To MAIN MENU", kCyan}});
  console_.color(kYellowOnBlack);
  console_.put(19, 27, "Enter SYSTEM SETUP Choice: ");
}

std::optional<SetupExit> SystemSetup::dispatch(const Key& choice) {
  std::optional<SetupExit> exit;
  switch (lower(choice)) {
    case 'a':
      exit = create_database();
      break;
    case 'b':
      exit = after_questions(ask_game_questions(console_, state_, answers()));
      break;
    case 'c':
      exit = after_questions(ask_bonus_questions(console_, state_, answers()));
      break;
    case 'd':
      show_backup_instructions(console_);
      break;
    case 'e':
      return leave_and_save();
    default:
      show_timed_message(console_, {.row = 21,
                                    .column = 28,
                                    .text = "INVALID CHOICE - TRY AGAIN",
                                    .colours = kLightRedOnBlack,
                                    .blank_width = 33});
      return std::nullopt;
  }
  if (!exit) blank_rows(console_, 6, 22, 1, 73);
  return exit;
}

std::optional<SetupExit> SystemSetup::create_database() {
  if (prepare_new_database(console_, suite_, state_) != CreateEnd::Pending) return std::nullopt;
  return after_questions(ask_game_questions(console_, state_, answers()));
}

SetupAnswers& SystemSetup::answers() {
  return state_.create_pending() ? state_.create_answers : answers_;
}

// ESC at a question goes back to the choice list (a change to a different
// database stays chosen); once the user chose it, answering the last
// question leaves SYSTEM SETUP to ask for the drive.
std::optional<SetupExit> SystemSetup::after_questions(QuestionsEnd end) {
  if (end == QuestionsEnd::Answered && state_.change_drive) return leave_and_save();
  return std::nullopt;
}

// The answers go to the drive they were given for: a pending create's, the
// drive the user picks next when changing to a different database, else the
// active drive's own setup file.
SetupExit SystemSetup::leave_and_save() {
  if (state_.create_pending()) {
    write_new_database();
  } else if (state_.change_drive) {
    state_.answers_for_next_drive = answers_;
    console_.cls();
  } else {
    save_setup(suite_, answers_.applied_to(state_.setup));
    console_.cls();
  }
  console_.color(kYellowOnBlack);
  return SetupExit::DriveCheck;
}

// The database first, so that a drive that cannot be written leaves every
// setup file as it was. setup.zyn gets the record with the recorded drawings
// of the active database, until the load that follows rewrites it. The
// answers of this visit given before the create count for it too.
void SystemSetup::write_new_database() {
  GameSetup record = state_.create_answers.applied_to(answers_.applied_to(state_.setup));
  record.drive = *state_.create_drive;
  GameSetup fresh = record;
  fresh.drawings = 0;
  DrawingDatabase(suite_, fresh.drive).create(fresh);
  write_setup(suite_, fresh.drive.setup_file(), fresh);
  write_setup(suite_, kCurrentSetupFile, record);
  state_.end_create();
}

}  // namespace quorvix
