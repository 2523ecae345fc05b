#include "charts/occurrence/occurrence_program.h"

#include <optional>
#include <string>
#include <vector>

#include "charts/occurrence/occurrence_chart.h"
#include "charts/frame/chart_program.h"
#include "charts/frame/chart_run.h"
#include "charts/frame/printed_chart_look.h"
#include "common/suite/make_program.h"
#include "common/ui/colours.h"

namespace quorvix {
namespace {

constexpr ChartLook kErrorLook = printed_chart_error_look(" NUMBER OCCURRENCE CHART ", 28);
constexpr PrinterPrompt kPrompt =
    printed_chart_prompt({.colours = kWhiteOnRed, .pause = 6000, .blanks = 23});
constexpr ScreenText kPrinting = printed_chart_printing(" Printing Occurrence Chart........ ");
constexpr PrinterNotReadyStyle kNotReady = printed_chart_not_ready(kRedOnWhite);

}  // namespace

class OccurrenceProgram final : public ChartProgram {
 public:
  explicit OccurrenceProgram(SuiteContext& context)
      : ChartProgram(context, {.setup_file = ChartSetupFile::Current, .clears_sort_flag = false},
                     kErrorLook) {}

 private:
  // Straight through: the bonus question, the printer prompt, the printout.
  // ESC at either, the printout's end and the printer's failure hand back to
  // the analysis menu.
  void chart() override {
    const GameSetup& game = frame_.read_setup();
    // Read at once, so that a file the chart cannot use is told before any question.
    const std::vector<Drawing> latest = frame_.latest_recorded(kOccurrenceSlots);
    const std::optional<std::string> bonus_code =
        ask_printed_chart_bonus(console_, game.bonus_code);
    if (!bonus_code) return;
    if (!ask_printer_ready(console_, kPrompt)) return;
    (void)print_with_trap(console_, context_.printer, "number occurrence", kNotReady,
                          [&](Printer& printer) {
                            show_text(console_, kPrinting);
                            print_occurrence_chart(printer, latest, game.highest, *bonus_code);
                          });
  }
};

template std::unique_ptr<Program> make_program<OccurrenceProgram>(SuiteContext&);

}  // namespace quorvix
