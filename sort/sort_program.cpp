#include "sort/sort_program.h"

#include <functional>
#include <vector>

#include "common/files/config.h"
#include "common/files/drawings.h"
#include "common/files/setup_files.h"
#include "common/game/drawing_order.h"
#include "common/suite/make_program.h"
#include "common/ui/error_trap.h"
#include "sort/sort_passes.h"
#include "sort/sort_screen.h"

namespace quorvix {

// Reads every drawing of the database into memory, counting them as it goes,
// puts them in time order (by the century-window date, drawings of one date
// keeping their order) and writes them back with a fresh header in one atomic
// replacement. setup.zyn and the drive's own setup file then carry the count
// written, as the main menu's recount will find it.
class SortProgram final : public Program {
 public:
  explicit SortProgram(SuiteContext& context)
      : context_(context), console_(context.console), trap_(console_, sort_failure_screen()) {}

  // Any error (a missing or damaged setup or database, a file that cannot be
  // written) leaves the database as the atomic rewrite left it, shows the
  // reason and tells ZYNNEW2 through the sort flag that the sort failed.
  //
  // The result is told through sort.zyn, so the sort begins only once that
  // file is known to take it (it is written 1, the sort still pending):
  // ZYNNEW2 would start a sort that cannot tell its result again and again.
  // When sort.zyn cannot be written, the reason is shown on the sort's screen
  // and the main menu comes back at once, as that screen says.
  ProgramName run() override {
    if (!guarded([this] { write_flag(context_.suite, kSortFlagFile, kSortPending); })) {
      return back_to_main_menu();
    }
    if (guarded([this] { sort(); })) return ProgramName::Zynnew2;
    if (guarded([this] { write_flag(context_.suite, kSortFlagFile, kSortFailed); })) {
      return ProgramName::Zynnew2;
    }
    return back_to_main_menu();
  }

 private:
  // Runs a step inside the trap: false when it failed, its reason shown and
  // its key read.
  bool guarded(const std::function<void()>& step) {
    return trap_.run<bool>(
        [&] {
          step();
          return true;
        },
        [](const Key&) { return false; });
  }

  // Straight to ZYNMENU, with the start flag 1 that ZYNNEW2 would have
  // written (a failure to write it is shown as well; the splash then comes
  // first).
  ProgramName back_to_main_menu() {
    (void)guarded([this] { write_flag(context_.suite, kStartFlagFile, 1); });
    return ProgramName::Zynmenu;
  }

  void sort() {
    const GameSetup setup = read_setup(context_.suite, kCurrentSetupFile);
    show_sort_banner(console_);
    const DrawingDatabase database(context_.suite, setup);
    database.remove_sort_scratch();
    std::vector<Drawing> drawings = read_drawings(database, setup.drawings);
    show_sorting_label(console_);
    const int passes = bubble_sort_passes(drawings);
    sort_by_date(drawings);
    if (passes > 0) show_pass(console_, passes);
    show_writing_label(console_);
    write_drawings(database, setup, drawings);
    show_sorted(console_);
    write_flag(context_.suite, kSortFlagFile, kJustSorted);
  }

  // Every drawing to the end of the file, whatever the setup's count says; a
  // drawing blanked out by an older version (main number 1 is 0) is left out.
  std::vector<Drawing> read_drawings(const DrawingDatabase& database, int recorded) {
    DrawingReader reader = database.open();
    reader.read_header();
    std::vector<Drawing> drawings;
    std::size_t read = 0;
    while (!reader.at_end()) {
      if (std::optional<Drawing> drawing = reader.read_drawing_unless_blanked()) {
        drawings.push_back(std::move(*drawing));
      }
      if (++read % kDrawingsPerFigure == 0) show_reading_count(console_, read);
    }
    if (read % kDrawingsPerFigure != 0) show_reading_count(console_, read);
    if (static_cast<long>(read) >= recorded) show_wait(console_);
    return drawings;
  }

  void write_drawings(const DrawingDatabase& database, GameSetup setup,
                      const std::vector<Drawing>& drawings) {
    setup.drawings = static_cast<int>(drawings.size());
    const std::size_t total = drawings.size();
    database.write_all(setup, drawings, [&](std::size_t written) {
      if (written % kDrawingsPerFigure == 0 || written == total) {
        show_writing_count(console_, total - written, total);
      }
    });
    save_setup(context_.suite, setup);
  }

  SuiteContext& context_;
  Console& console_;
  ErrorTrap trap_;
};

template std::unique_ptr<Program> make_program<SortProgram>(SuiteContext&);

}  // namespace quorvix
