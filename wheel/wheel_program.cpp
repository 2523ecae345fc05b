#include "wheel/wheel_program.h"

#include <optional>

#include "common/files/config.h"
#include "common/files/suite_files.h"
#include "common/game/game_rules.h"
#include "common/suite/make_program.h"
#include "common/ui/error_trap.h"
#include "wheel/bet_menu.h"
#include "wheel/check_bets.h"
#include "wheel/check_winners.h"
#include "wheel/failure_panel.h"
#include "wheel/roll_your_own.h"
#include "wheel/selection.h"
#include "wheel/system_selection.h"
#include "wheel/wheel_bet.h"
#include "wheel/wheel_run.h"

namespace quorvix {

class WheelProgram final : public Program {
 public:
  explicit WheelProgram(SuiteContext& context)
      : context_(context),
        random_(context.make_random()),
        run_{.console = context.console,
             .suite = context.suite,
             .printer = context.printer,
             .clock = context.clock,
             .random = *random_} {}

  // Every step runs inside the trap: an error shows the failure panel (or,
  // once a printout or CHECK YOUR BETS armed a trap of its own, that trap's
  // screen, also when it was armed in the step that failed) and a key leads
  // back to the restart point, or to the main menu when the configuration
  // itself cannot be read.
  ProgramName run() override {
    Step step = Step::Start;
    while (step != Step::Leave) {
      const Step failing = step;
      step = ErrorTrap(context_.console, [&] { return trap_screen(failing); })
                 .run<Step>([&] { return perform(failing); },
                            [&](const Key&) { return after_failure(failing); });
    }
    return ProgramName::Zynmenu;
  }

 private:
  enum class Step {
    Start,
    RestartPoint,  // the bet menu: every bet, check and search ends here
    SystemSelection,
    Bet,
    RollYourOwn,
    CheckBets,
    CheckWinners,
    HandBack,  // start flag 1, then the main menu
    Leave,
  };

  Step perform(Step step) {
    switch (step) {
      case Step::Start:
        return start();
      case Step::RestartPoint:
        return restart_point();
      case Step::SystemSelection:
        return system_selection();
      case Step::Bet:
        return bet();
      case Step::RollYourOwn:
        roll_your_own(run_);
        return Step::RestartPoint;
      case Step::CheckBets:
        check_your_bets(run_);
        return Step::RestartPoint;
      case Step::CheckWinners:
        check_for_winners(run_);
        return Step::RestartPoint;
      case Step::HandBack:
        return hand_back();
      case Step::Leave:
        break;
    }
    return Step::Leave;
  }

  // The configuration is read at the start and at the restart point: when it
  // cannot be, the restart point cannot be shown and the main menu follows.
  static Step after_failure(Step failing) {
    switch (failing) {
      case Step::Start:
      case Step::RestartPoint:
        return Step::HandBack;
      case Step::HandBack:
      case Step::Leave:
        return Step::Leave;
      case Step::SystemSelection:
      case Step::Bet:
      case Step::RollYourOwn:
      case Step::CheckBets:
      case Step::CheckWinners:
        break;
    }
    return Step::RestartPoint;
  }

  ErrorScreen trap_screen(Step step) const {
    if (run_.armed_trap) return *run_.armed_trap;
    return failure_panel(after_failure(step) == Step::RestartPoint ? FailureExit::BetMenu
                                                                   : FailureExit::MainMenu);
  }

  // drive.zyn must be readable; the drive letter of setup.zyn replaces the
  // one it holds.
  Step start() {
    context_.console.cls();
    read_drive_letter(context_.suite);
    return Step::RestartPoint;
  }

  Step restart_point() {
    chosen_.reset();
    Console& console = context_.console;
    paint_bet_menu_background(console);
    run_.setup = read_setup(context_.suite, kCurrentSetupFile);
    // Every number of a bet lies in 1..N: a game not set up has no bets.
    require_game_set_up(context_.suite, kCurrentSetupFile, run_.setup);
    draw_bet_menu_frame(console);
    const BetItem item = choose_bet(console, run_.setup.drawings);
    switch (item) {
      case BetItem::Hot:
      case BetItem::Due:
      case BetItem::Combo:
      case BetItem::YourOwn:
      case BetItem::Random:
        method_ = static_cast<Method>(item);
        return Step::SystemSelection;
      case BetItem::RollYourOwn:
        return Step::RollYourOwn;
      case BetItem::CheckBets:
        return Step::CheckBets;
      case BetItem::CheckWinners:
        return Step::CheckWinners;
      case BetItem::ReturnToMainMenu:
        break;
    }
    return Step::HandBack;
  }

  Step system_selection() {
    chosen_ = choose_system(context_.console);
    return chosen_ ? Step::Bet : Step::RestartPoint;
  }

  Step bet() {
    run_bet(run_, method_, *chosen_);
    return Step::RestartPoint;
  }

  Step hand_back() {
    write_flag(context_.suite, kStartFlagFile, 1);
    return Step::Leave;
  }

  SuiteContext& context_;
  std::unique_ptr<RandomSource> random_;
  WheelRun run_;
  // The bet being made, from the bet menu to the restart point.
  Method method_ = Method::Hot;
  std::optional<ChosenSystem> chosen_;
};

template std::unique_ptr<Program> make_program<WheelProgram>(SuiteContext&);

}  // namespace quorvix
