#include "charts/occurrence/occurrence_program.h"

#include <optional>
#include <string>
#include <vector>

#include "charts/occurrence/occurrence_chart.h"
#include "charts/frame/chart_program.h"
#include "charts/frame/chart_run.h"
#include "charts/frame/printed_chart_error_look.h"
#include "common/suite/make_program.h"
#include "common/ui/print_job.h"
#include "common/ui/printed_charts.h"

namespace quorvix {
namespace {

constexpr PrintedChart kChart = PrintedChart::Occurrence;
constexpr ChartLook kErrorLook = printed_chart_error_look(kChart);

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
        ask_printed_chart_bonus(console_, kChart, game.bonus_code);
    if (!bonus_code) return;
    run_print_job(console_, context_.printer, printed_chart_look(kChart).print,
                  [&](Printer& printer) {
                    print_occurrence_chart(printer, latest, game.highest, *bonus_code);
                  });
  }
};

template std::unique_ptr<Program> make_program<OccurrenceProgram>(SuiteContext&);

}  // namespace quorvix
