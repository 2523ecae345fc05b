// SYSTEM SETUP, the fourth item of the main menu: its frame and choice list,
// and the dispatch to creating a database, changing to another one, the bonus
// change, the backup instructions, and leaving with E (which writes the setup
// and any pending new database) or ESC (which writes nothing).
#pragma once

#include <optional>

#include "common/console/console.h"
#include "common/files/suite_dir.h"
#include "menu/menu_state.h"
#include "menu/setup_questions.h"

namespace quorvix {

enum class SetupExit {
  MainMenu,    // ESC at the choice: nothing written
  DriveCheck,  // E or the end of the change flow: files written
};

class SystemSetup {
 public:
  SystemSetup(Console& console, const SuiteDir& suite, MenuState& state)
      : console_(console), suite_(suite), state_(state) {}

  // File errors escape to the caller's error screen.
  SetupExit run();

 private:
  void draw_frame();
  void list_choices();
  // What a dispatched choice leads to: back to the list, or out.
  std::optional<SetupExit> dispatch(const Key& choice);
  std::optional<SetupExit> create_database();
  std::optional<SetupExit> after_questions(QuestionsEnd end);
  SetupExit leave_and_save();
  void write_new_database();

  Console& console_;
  const SuiteDir& suite_;
  MenuState& state_;
};

}  // namespace quorvix
