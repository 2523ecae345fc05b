#include "analysis/analysis_program.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis_frame.h"
#include "analysis/chart_screen.h"
#include "analysis/hit_sequence_chart.h"
#include "analysis/skip_hit_chart.h"
#include "analysis/spot_trend_chart.h"
#include "common/files/config.h"
#include "common/files/drawings.h"
#include "common/suite/make_program.h"
#include "common/ui/colours.h"
#include "common/ui/error_trap.h"
#include "common/ui/paint.h"
#include "common/ui/print_job.h"
#include "common/ui/printed_charts.h"
#include "common/ui/range_question.h"

namespace quorvix {

class AnalysisProgram final : public Program {
 public:
  // The trap is armed from the start: a data file the program cannot use
  // shows its screen (the chart screen while a chart is made) and leads back
  // to the main menu, or from a chart to the analysis menu.
  explicit AnalysisProgram(SuiteContext& context)
      : context_(context),
        console_(context.console),
        trap_(console_, {.paint = [this](Console& console) { paint_failure(console); },
                         .message = analysis_failure_message()}) {}

  ProgramName run() override {
    Step step = Step::Start;
    while (step != Step::HandOver) {
      step = trap_.run<Step>([&] { return perform(step); },
                             [this](const Key&) { return after_failure(); });
    }
    return hand_over_;
  }

 private:
  enum class Step {
    Start,
    Frame,  // the restart point: the frame, then the menu with item 1 selected
    Menu,
    SpotTrend,
    SkipHit,
    HitSequence,
    Occurrence,
    RepeatingSets,
    MainMenu,
    HandOver,  // control goes to `hand_over_`
  };

  Step perform(Step step) {
    switch (step) {
      case Step::Start:
        return start();
      case Step::Frame:
        draw_analysis_frame(console_);
        return Step::Menu;
      case Step::Menu:
        return menu();
      case Step::SpotTrend:
        return spot_trend();
      case Step::SkipHit:
        return skip_hit();
      case Step::HitSequence:
        return hit_sequence();
      case Step::Occurrence:
        return chart_program(PrintedChart::Occurrence, ProgramName::Zynnew5);
      case Step::RepeatingSets:
        return chart_program(PrintedChart::RepeatingSets, ProgramName::Zynstat3);
      case Step::MainMenu:
        return main_menu();
      case Step::HandOver:
        break;
    }
    return Step::HandOver;
  }

  // After a sort (flag 3) the menu comes back over the screen the sort left,
  // without the loading line; after a sort that failed (flag 2, its reason
  // shown by the sort) no analysis runs: the main menu comes back, and the
  // next visit sorts again.
  Step start() {
    sort_flag_ = read_flag(context_.suite, kSortFlagFile);
    if (sort_flag_ == kSortFailed) {
      write_flag(context_.suite, kSortFlagFile, kSortPending);
      return Step::MainMenu;
    }
    const bool after_sort = sort_flag_ == kJustSorted;
    if (after_sort) {
      write_flag(context_.suite, kSortFlagFile, kNoSortPending);
      remove_sort_message(console_);
    } else {
      show_loading_line(console_);
    }
    drive_ = read_drive_letter(context_.suite);
    setup_ = read_setup(context_.suite, kCurrentSetupFile);
    return after_sort ? Step::Menu : Step::Frame;
  }

  Step menu() {
    HighlightMenu menu = analysis_menu(console_);
    menu.show();
    if (sort_flag_ == kSortPending) return hand_over(ProgramName::Zynsort);
    switch (static_cast<AnalysisItem>(menu.choose())) {
      case AnalysisItem::ScreenTrend:
        return hand_over(ProgramName::Zynnew3);
      case AnalysisItem::SpotTrend:
        return Step::SpotTrend;
      case AnalysisItem::Statistics:
        return hand_over(ProgramName::Zynstat1);
      case AnalysisItem::SkipHit:
        return Step::SkipHit;
      case AnalysisItem::HitSequence:
        return Step::HitSequence;
      case AnalysisItem::Occurrence:
        return Step::Occurrence;
      case AnalysisItem::RepeatingSets:
        return Step::RepeatingSets;
      case AnalysisItem::Listing:
        return hand_over(ProgramName::Zynstat2);
      case AnalysisItem::MainMenu:
        break;
    }
    return Step::MainMenu;
  }

  // The latest S of the D recorded drawings, S chosen by the user.
  Step spot_trend() {
    begin_chart(PrintedChart::SpotTrend);
    const std::optional<DrawingRange> range =
        ask_drawing_range(console_, {.recorded = setup_.drawings, .x_leaves = true});
    if (!range) return back_to_menu();
    console_.color(kRedOnRed);
    blank_rows(console_, 12, 21, 1, 80);
    put_pieces(console_, 7, 22,
               {{" Print CHOICE: ", kBlueOnWhite},
                {" " + range->text + " ", kRedOnWhite},
                {" Lottery Records ", kBlueOnWhite}});
    // Exactly D drawings after the header, of the drive drive.zyn names.
    const std::vector<Drawing> analysed =
        DrawingDatabase(context_.suite, drive_, setup_.highest)
            .read({.records = setup_.drawings, .latest = range->count});
    print_chart([&](Printer& printer) { print_spot_trend_chart(printer, setup_, analysed); });
    return back_to_menu();
  }

  // Every drawing of the file, to its end.
  Step skip_hit() {
    const std::optional<std::string> bonus_code = begin_bonus_chart(PrintedChart::SkipHit);
    if (!bonus_code) return back_to_menu();
    const std::vector<Drawing> drawings = setup_database().read_all().drawings;
    print_chart([&](Printer& printer) {
      print_skip_hit_chart(printer, {.highest = setup_.highest,
                                     .recorded = setup_.drawings,
                                     .bonus_code = *bonus_code,
                                     .drawings = drawings});
    });
    return back_to_menu();
  }

  // The window ends with the recorded drawing D, so the file must hold the D
  // drawings setup.zyn records: fewer, or more (a count out of date, whose
  // window would run past the chart's 50 columns), is refused with a message
  // before anything is printed.
  Step hit_sequence() {
    const std::optional<std::string> bonus_code = begin_bonus_chart(PrintedChart::HitSequence);
    if (!bonus_code) return back_to_menu();
    const std::vector<Drawing> window =
        setup_database().latest_of_exactly(setup_.drawings, kSequenceWindow);
    print_chart([&](Printer& printer) {
      print_hit_sequence_chart(printer, {.highest = setup_.highest,
                                         .recorded = setup_.drawings,
                                         .bonus_code = *bonus_code,
                                         .drawings = window});
    });
    return back_to_menu();
  }

  // The chart screen and the bonus question: the chart bonus code, or nullopt
  // for ESC.
  std::optional<std::string> begin_bonus_chart(PrintedChart chart) {
    begin_chart(chart);
    return ask_printed_chart_bonus(console_, chart, setup_.bonus_code);
  }

  // The database of setup.zyn's drive, for the charts of the bonus question.
  DrawingDatabase setup_database() const { return DrawingDatabase(context_.suite, setup_); }

  // ZYNNEW5 and ZYNSTAT3 start on the chart screen with their title.
  Step chart_program(PrintedChart chart, ProgramName program) {
    draw_chart_screen(console_, chart);
    return hand_over(program);
  }

  void begin_chart(PrintedChart chart) {
    chart_ = chart;
    draw_chart_screen(console_, chart);
  }

  // The chart's print job (its printer prompt, then the printout inside the
  // job's own printer trap); ESC at the prompt prints nothing.
  void print_chart(const std::function<void(Printer&)>& printout) {
    run_print_job(console_, context_.printer, printed_chart_look(*chart_).print, printout);
  }

  Step back_to_menu() {
    chart_.reset();
    return Step::Frame;
  }

  Step main_menu() {
    hand_over_ = ProgramName::Zynmenu;
    write_flag(context_.suite, kStartFlagFile, 1);
    return Step::HandOver;
  }

  Step hand_over(ProgramName program) {
    hand_over_ = program;
    return Step::HandOver;
  }

  void paint_failure(Console& console) const {
    if (chart_) {
      paint_chart_failure(console, *chart_);
    } else {
      paint_analysis_failure(console);
    }
  }

  // From a chart, back to the analysis menu; otherwise to the main menu (and
  // when the start flag for it cannot be written either, there all the same).
  Step after_failure() {
    if (chart_) return back_to_menu();
    if (hand_over_ == ProgramName::Zynmenu) return Step::HandOver;
    return Step::MainMenu;
  }

  SuiteContext& context_;
  Console& console_;
  ErrorTrap trap_;
  int sort_flag_ = kNoSortPending;
  DriveLetter drive_;                  // drive.zyn's: the spot trend chart's database
  GameSetup setup_;                    // setup.zyn's: the other charts' database and the game
  std::optional<PrintedChart> chart_;  // the chart being made, for the failure screen
  ProgramName hand_over_ = ProgramName::End;
};

template std::unique_ptr<Program> make_program<AnalysisProgram>(SuiteContext&);

}  // namespace quorvix
