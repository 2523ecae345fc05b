// SYSTEM SETUP, the fourth item of the main menu: its frame and choice list,
// and the dispatch to creating a database, changing to another one, the bonus
// change, the backup instructions, and leaving with E (which saves the
// answers and any pending new database) or ESC (which writes nothing and
// drops the answers of the visit).
#pragma once

#include <optional>

#include "common/console/console.h"
#include "common/files/suite_dir.h"
#include "menu/menu_run.h"
#include "menu/setup_questions.h"

namespace quorvix {

enum class SetupExit {
  MainMenu,    // ESC at the choice: nothing written, the answers dropped
  DriveCheck,  // E or the end of the change flow: the answers saved
};

// One visit of SYSTEM SETUP; its answers live as long as the visit.
class SystemSetup {
 public:
  SystemSetup(Console& console, const SuiteDir& suite, MenuRun& state)
      : console_(console), suite_(suite), state_(state) {}

  // File errors escape to the caller's error screen.
  SetupExit run();

  // The game questions of a change to a different database asked again, for
  // the drive the user then chose, whose database holds a number above the
  // highest number answered (which would have made it unreadable): the
  // refusal that names the largest number held, then the questions under
  // the change banner, a highest number below it refused at once. Returns
  // the answers, or none after ESC (the drive keeps the game it has).
  std::optional<SetupAnswers> ask_again(const HeldNumbers& held);

 private:
  void draw_frame();
  void list_choices();
  // What a dispatched choice leads to: back to the list, or out.
  std::optional<SetupExit> dispatch(const Key& choice);
  std::optional<SetupExit> create_database();
  std::optional<SetupExit> after_questions(QuestionsEnd end);
  SetupExit leave_and_save();
  void write_new_database();
  // Where an answer goes: to a create waiting for E, else to this visit's.
  SetupAnswers& answers();

  Console& console_;
  const SuiteDir& suite_;
  MenuRun& state_;
  // The answers given in this visit while no create waits for E, not yet
  // saved.
  SetupAnswers answers_;
};

}  // namespace quorvix
