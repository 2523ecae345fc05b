#include "menu/menu_program.h"

#include <optional>
#include <string>
#include <utility>

#include "common/files/config.h"
#include "common/files/drawings.h"
#include "common/files/file_error.h"
#include "common/files/setup_files.h"
#include "common/suite/make_program.h"
#include "common/ui/colours.h"
#include "common/ui/error_trap.h"
#include "common/ui/paint.h"
#include "menu/drive_question.h"
#include "menu/farewell.h"
#include "menu/main_menu.h"
#include "menu/menu_run.h"
#include "menu/notice_screens.h"
#include "menu/splash.h"
#include "menu/system_setup.h"

namespace quorvix {
namespace {

constexpr int kFewestForAnalysis = 10;

// What the load error screen says of a drive whose setup file is missing
// beside a database that holds drawings: the two ways to set the game again
// that keep them.
std::string missing_setup_text(const DriveLetter& drive) {
  const std::string letter(1, drive.upper());
  return drive.setup_file() + " is missing. To keep drive " + letter +
         "'s drawings, set its game again with SYSTEM SETUP B, drive " + letter +
         ", or zynmenu import --drive " + letter + " --highest N --bonus 0|1|2";
}

}  // namespace

class MenuProgram final : public Program {
 public:
  // The load error screen is armed by the first load: before it, a failing
  // file ends the suite with its message.
  explicit MenuProgram(SuiteContext& context)
      : context_(context),
        console_(context.console),
        trap_(console_, load_error_screen(), /*armed=*/false) {}

  ProgramName run() override;

 private:
  // The screens follow one another as steps; each returns the next.
  enum class Step {
    Splash,
    DriveCheck,
    DriveQuestion,
    Load,
    MainMenu,
    ShortDatabase,
    GameAgain,  // a change's game refused by the database of the drive chosen for it
    Leave,
    Quit,      // the final pause, then the suite ends
    HandOver,  // control goes to `hand_over_`
  };

  Step start();
  Step perform(Step step);
  Step drive_check();
  Step drive_question();
  Step load();
  Step main_menu();
  Step hand_over_unless_unset(ProgramName program);
  Step short_database();
  Step game_again();
  GameSetup drive_game(const std::optional<SetupAnswers>& answers) const;
  Step after_load_error(const Key& key);
  Step leave();

  SuiteContext& context_;
  Console& console_;
  MenuRun state_;
  ErrorTrap trap_;
  ProgramName hand_over_ = ProgramName::End;
  // Set by a load that refused a change's highest number: the largest
  // number the drive's database holds.
  std::optional<HeldNumbers> refused_game_;
};

ProgramName MenuProgram::run() {
  Step step = start();
  for (;;) {
    if (step == Step::HandOver) return hand_over_;
    if (step == Step::Quit) {
      console_.pause(1500);
      return ProgramName::End;
    }
    step = trap_.run<Step>([&] { return perform(step); },
                           [this](const Key& key) { return after_load_error(key); });
  }
}

// drive.zyn and start.zyn are read before the error screen is armed: their
// errors leave run() and end the suite.
MenuProgram::Step MenuProgram::start() {
  repaint_screen(console_, kYellowOnBlack);
  state_.active_drive = read_drive_letter(context_.suite);
  state_.setup.drive = state_.active_drive;
  return read_flag(context_.suite, kStartFlagFile) == 1 ? Step::Load : Step::Splash;
}

MenuProgram::Step MenuProgram::perform(Step step) {
  switch (step) {
    case Step::Splash:
      play_splash(console_);
      return Step::DriveCheck;
    case Step::DriveCheck:
      return drive_check();
    case Step::DriveQuestion:
      return drive_question();
    case Step::Load:
      return load();
    case Step::MainMenu:
      return main_menu();
    case Step::ShortDatabase:
      return short_database();
    case Step::GameAgain:
      return game_again();
    case Step::Leave:
      return leave();
    case Step::Quit:
    case Step::HandOver:
      break;
  }
  return step;
}

MenuProgram::Step MenuProgram::drive_check() {
  repaint_screen(console_, kYellowOnBlack);
  if (state_.change_drive) {
    show_change_banner(console_);
    console_.color(kYellowOnBlack);
    return Step::DriveQuestion;
  }
  return state_.setup.drive.empty() ? Step::DriveQuestion : Step::Load;
}

MenuProgram::Step MenuProgram::drive_question() {
  state_.change_drive = false;
  const std::optional<DriveLetter> letter = ask_drive_letter(console_);
  if (!letter) return Step::Quit;
  state_.active_drive = *letter;
  write_drive_letter(context_.suite, *letter);
  return Step::Load;
}

// Reads the active drive's setup, recounts its database and writes the
// record with the fresh count to the drive's own setup file and setup.zyn.
// The answers of a change to a different database are the game of the drive
// just chosen: they replace its game in the record before it is written,
// unless their highest number is below the largest number the database
// holds (found in the recount's pass): then nothing is written and the game
// questions are asked again for this drive.
MenuProgram::Step MenuProgram::load() {
  trap_.arm();
  // A create still waiting for E was made of the record this load replaces.
  state_.end_create();
  const std::optional<SetupAnswers> answers =
      std::exchange(state_.answers_for_next_drive, std::nullopt);
  console_.color(kYellowOnBlack);
  console_.put(22, 2, "Loading Menu.....");
  GameSetup setup = drive_game(answers);
  const DrawingCount held = DrawingDatabase(context_.suite, state_.active_drive).count();
  if (answers && answers->highest && *answers->highest < held.largest) {
    refused_game_ = HeldNumbers{state_.active_drive, held.largest};
    return Step::GameAgain;
  }
  setup.drawings = held.count;
  save_setup(context_.suite, setup);
  state_.setup = setup;
  if (state_.setup.highest == 0) show_setup_warning(console_, state_.setup.drawings);
  return Step::MainMenu;
}

// The active drive's game: its setup file with the answers of a change to a
// different database applied. A setup file that is missing is made of the
// answers when they give a whole game. Otherwise it is an error: beside a
// database that holds drawings, one whose text tells how to set the game
// again without losing them (the start-up does not put such a file back as
// a game not set up, which would point the user at creating a new database).
GameSetup MenuProgram::drive_game(const std::optional<SetupAnswers>& answers) const {
  try {
    const GameSetup setup = read_setup(context_.suite, state_.active_drive.setup_file());
    return answers ? answers->applied_to(setup) : setup;
  } catch (const FileNotFound&) {
    if (answers && answers->complete()) return answers->record_for(state_.active_drive);
    if (DrawingDatabase(context_.suite, state_.active_drive).holds_drawings()) {
      throw FileNotFound(missing_setup_text(state_.active_drive));
    }
    throw;
  }
}

MenuProgram::Step MenuProgram::main_menu() {
  state_.creating = false;
  switch (choose_from_main_menu(console_, state_.game_set_up())) {
    case MainMenuItem::Bank:
      return hand_over_unless_unset(ProgramName::Zynnew);
    case MainMenuItem::Analysis:
      if (state_.setup.drawings < kFewestForAnalysis) return Step::ShortDatabase;
      return hand_over_unless_unset(ProgramName::Zynnew2);
    case MainMenuItem::Bets:
      return hand_over_unless_unset(ProgramName::Zynwheel);
    case MainMenuItem::SystemSetup:
      return SystemSetup(console_, context_.suite, state_).run() == SetupExit::MainMenu
                 ? Step::MainMenu
                 : Step::DriveCheck;
    case MainMenuItem::Exit:
      break;
  }
  return Step::Leave;
}

// A game that is not set up cannot be worked with: the suite is left instead.
MenuProgram::Step MenuProgram::hand_over_unless_unset(ProgramName program) {
  console_.color(kBlueOnBlue);
  if (!state_.game_set_up()) return Step::Leave;
  hand_over_ = program;
  return Step::HandOver;
}

MenuProgram::Step MenuProgram::game_again() {
  const HeldNumbers held = *std::exchange(refused_game_, std::nullopt);
  state_.answers_for_next_drive = SystemSetup(console_, context_.suite, state_).ask_again(held);
  repaint_screen(console_, kYellowOnBlack);
  return Step::Load;
}

MenuProgram::Step MenuProgram::short_database() {
  show_short_database(console_, state_.setup.drawings);
  console_.cls();
  return Step::Load;
}

// The key that ended the load error screen: ESC ends the suite, any other
// key asks for the drive again.
MenuProgram::Step MenuProgram::after_load_error(const Key& key) {
  if (is_esc(key)) return Step::Quit;
  console_.cls();
  return Step::DriveQuestion;
}

MenuProgram::Step MenuProgram::leave() {
  repaint_screen(console_, kBlackOnBlack);
  write_flag(context_.suite, kStartFlagFile, 0);
  play_farewell(console_);
  return Step::Quit;
}

template std::unique_ptr<Program> make_program<MenuProgram>(SuiteContext&);

}  // namespace quorvix
