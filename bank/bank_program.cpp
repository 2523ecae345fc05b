#include "bank/bank_program.h"

#include "bank/add_action.h"
#include "bank/bank_run.h"
#include "bank/bank_screen.h"
#include "bank/delete_action.h"
#include "bank/bank_error_screen.h"
#include "bank/update_action.h"
#include "common/files/config.h"
#include "common/files/drawings.h"
#include "common/suite/make_program.h"
#include "common/ui/colours.h"
#include "common/ui/error_trap.h"
#include "common/ui/paint.h"

namespace quorvix {

class BankProgram final : public Program {
 public:
  explicit BankProgram(SuiteContext& context)
      : context_(context), trap_(context.console, bank_failure_screen()) {}

  // The trap covers the whole visit: any file the bank cannot read or write
  // ends it on the failure screen, with nothing more written, and control
  // goes back to the main menu.
  ProgramName run() override {
    return trap_.run<ProgramName>([this] { return visit(); },
                                  [](const Key&) { return ProgramName::Zynmenu; });
  }

 private:
  ProgramName visit() {
    start_up();
    while (bank_screen()) {
    }
    write_setup(context_.suite, kCurrentSetupFile, setup_);
    return ProgramName::Zynmenu;
  }

  void start_up() {
    Console& console = context_.console;
    repaint_screen(console, Colours{.fg = colour::kBrown, .bg = colour::kBrown}, colour::kBrown);
    console.color(Colours{.fg = colour::kBrightWhite, .bg = colour::kBrown});
    console.put(22, 2, "Loading Menu.....");
    // drive.zyn is read (it must be readable), but the drive letter of
    // setup.zyn replaces the one it holds.
    read_drive_letter(context_.suite);
    setup_ = read_setup(context_.suite, kCurrentSetupFile);
    write_flag(context_.suite, kStartFlagFile, 1);
  }

  // Shows the bank screen and runs the action chosen; false when the user
  // returns to the main menu.
  bool bank_screen() {
    BankRun bank{context_.console, context_.suite, setup_};
    DrawingCount count = bank.database().count();
    write_flag(context_.suite, kSortFlagFile, kSortPending);
    draw_bank_screen(context_.console, count.count, count.last.value_or(Drawing{}), setup_);
    setup_ = read_setup(context_.suite, kCurrentSetupFile);
    switch (run_bank_menu(context_.console)) {
      case BankItem::Add:
        run_add_action(bank);
        return true;
      case BankItem::Update:
        run_update_action(bank);
        return true;
      case BankItem::Delete:
        run_delete_action(bank);
        return true;
      case BankItem::Return:
        return false;
    }
    return false;
  }

  SuiteContext& context_;
  ErrorTrap trap_;
  GameSetup setup_;
};

template std::unique_ptr<Program> make_program<BankProgram>(SuiteContext&);

}  // namespace quorvix
