#include "charts/repeating_sets/repeating_sets_program.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "charts/repeating_sets/progress_panel.h"
#include "charts/repeating_sets/repeating_sets.h"
#include "charts/repeating_sets/repeating_sets_chart.h"
#include "charts/repeating_sets/set_cells.h"
#include "charts/frame/chart_program.h"
#include "charts/frame/chart_run.h"
#include "charts/frame/printed_chart_error_look.h"
#include "common/suite/make_program.h"
#include "common/ui/colours.h"
#include "common/ui/paint.h"
#include "common/ui/print_job.h"
#include "common/ui/printed_charts.h"
#include "common/ui/range_question.h"

namespace quorvix {
namespace {

using namespace colour;

constexpr PrintedChart kChart = PrintedChart::RepeatingSets;
constexpr ChartLook kErrorLook = printed_chart_error_look(kChart);

constexpr std::string_view kWarningStars = "  ************************************************  ";

}  // namespace

class RepeatingSetsProgram final : public ChartProgram {
 public:
  explicit RepeatingSetsProgram(SuiteContext& context)
      : ChartProgram(context, {.setup_file = ChartSetupFile::Current, .clears_sort_flag = false},
                     kErrorLook) {}

 private:
  // Straight through: the questions, the warning, the printer prompt, the
  // search as it prints. ESC at any of them, and at any moment of the search,
  // hands back to the analysis menu.
  void chart() override {
    const GameSetup& game = frame_.read_setup();
    // Read at once, so that a file the chart cannot use is told before any question.
    const std::vector<Drawing> recorded = frame_.latest_recorded(game.drawings);
    const std::optional<std::string> bonus_code =
        ask_printed_chart_bonus(console_, kChart, game.bonus_code);
    if (!bonus_code) return;
    const std::optional<DrawingRange> range =
        ask_drawing_range(console_, {.recorded = game.drawings});
    if (!range) return;
    // The field showed the cursor while the user typed; the search has no use for it.
    console_.show_cursor(false);
    console_.color(kRedOnRed);
    blank_rows(console_, 12, 21, 1, 80);
    if (!warning_accepted()) return;
    console_.color(kRedOnRed);
    blank_rows(console_, 10, 18, 13, 56);
    // The latest `count` of the recorded drawings (all of them: `count` is the
    // recorded drawings when they are fewer than 10).
    const std::span<const Drawing> analysed =
        std::span(recorded).last(std::min(recorded.size(), static_cast<std::size_t>(range->count)));
    run_print_job(console_, context_.printer, printed_chart_look(kChart).print,
                  [&](Printer& printer) { print_chart(printer, *bonus_code, analysed); });
  }

  bool warning_accepted() {
    console_.color(kRedOnWhite);
    console_.put(10, 15, "  ****** WARNING! - PLEASE NOTE! - WARNING! ******  ");
    console_.color(kBlueOnWhite);
    console_.put(11, 15, "   The REPEATING SETS CHART takes a LONG TIME to    ");
    console_.put(12, 15, "   complete.  Expect 15 minutes to SEVERAL hours    ");
    console_.put(13, 15, "   depending on your data base size and computer    ");
    console_.put(14, 15, "   type.  See User's Guide for more information.    ");
    console_.color(kRedOnWhite);
    console_.put(15, 15, kWarningStars);
    console_.color(kBlueOnWhite);
    console_.put(16, 15, "  < << PRESS ANY KEY TO BEGIN or ESC For EXIT >> >  ");
    console_.color(kRedOnWhite);
    console_.put(17, 15, kWarningStars);
    return !is_esc(console_.wait_key());
  }

  void print_chart(Printer& printer, const std::string& bonus_code,
                   std::span<const Drawing> analysed) {
    const int highest = frame_.setup().highest;
    print_repeating_sets_heading(printer, bonus_code, static_cast<int>(analysed.size()));
    draw_progress_panel(console_);
    RepeatingSetsSearch search(analysed, highest, compared_positions(bonus_code));
    SetRows rows(printer);
    const SearchEnd end = search.run([&](const RepeatingSet& set) { rows.add(set); },
                                     [&](const SearchProgress& now) {
                                       // Any other key is passed over.
                                       if (is_esc(console_.inkey())) return false;
                                       show_progress(console_, now, highest);
                                       return true;
                                     });
    if (end == SearchEnd::Stopped) {
      printer.form_feed();
      return;
    }
    show_progress(console_, search.progress(), highest);
    rows.flush();
    print_repeating_sets_explanation(printer, highest);
  }
};

template std::unique_ptr<Program> make_program<RepeatingSetsProgram>(SuiteContext&);

}  // namespace quorvix
