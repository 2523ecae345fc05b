#include "charts/number_statistics/number_statistics_program.h"

#include <string>
#include <vector>

#include "charts/number_statistics/number_statistics.h"
#include "charts/number_statistics/statistics_table.h"
#include "charts/frame/chart_program.h"
#include "charts/frame/chart_run.h"
#include "common/suite/make_program.h"
#include "common/text/numtext.h"
#include "common/ui/colours.h"
#include "common/ui/paint.h"

namespace quorvix {
namespace {

constexpr Colours kRedOnBrightWhite{.fg = colour::kRed, .bg = colour::kBrightWhite};
constexpr Colours kCompiling{.fg = colour::blinking(colour::kBlue), .bg = colour::kWhite};

constexpr ChartLook kLook{.screen = kYellowOnBlack,
                          .border = colour::kBlack,
                          .title = "LOTTERY NUMBERS - STATISTICS CHART",
                          .title_column = 23,
                          .title_colours = kLightGreenOnBlack,
                          .product_title_column = 18};

}  // namespace

class NumberStatisticsProgram final : public ChartProgram {
 public:
  explicit NumberStatisticsProgram(SuiteContext& context)
      : ChartProgram(context, {.setup_file = ChartSetupFile::OfDriveFile, .clears_sort_flag = true},
                     kLook) {}

 private:
  // The chart runs straight through: frame, counting pass, table, a key.
  void chart() override {
    // Every colour of this screen goes with a black border.
    repaint_screen(console_, kBlackOnBlack, colour::kBlack);
    frame_.read_drive_file();
    repaint_screen(console_, kYellowOnBlack, colour::kBlack);
    const GameSetup& game = frame_.read_setup();
    show_frame(game);
    console_.color(kCompiling);
    console_.put(12, 23, " Compiling Results.... Please wait. ");
    const NumberStatistics statistics = compile_statistics(frame_.recorded_drawings(), game);
    show_average(statistics.average_hits);
    show_statistics_table(console_, statistics);
    console_.color(kBrightWhiteOnBlack);
    console_.put(22, 26, "< Press Any Key To Continue >");
    console_.wait_key();
  }

  void show_frame(const GameSetup& game) {
    draw_chart_title_frame(console_, kLook);
    console_.color(kBrightWhiteOnBlack);
    console_.put(5, 3, "Total Recorded Drawings:");
    console_.color(kRedOnWhite);
    console_.print(number_text(static_cast<float>(game.drawings)), true);
    console_.color(kBrightWhiteOnBlack);
    console_.put(5, 53, "Lottery Played: ");
    console_.color(kRedOnWhite);
    console_.put(5, 68, " 6 /" + str_text(static_cast<float>(game.highest)) + " ");
  }

  void show_average(float average_hits) {
    console_.color(kBrightWhiteOnBlack);
    console_.blanks(12, 23, 36);
    console_.put(5, 34, "AVG. HITS:");
    console_.color(kRedOnBrightWhite);
    console_.print(picture_text("###.##", average_hits), true);
  }
};

template std::unique_ptr<Program> make_program<NumberStatisticsProgram>(SuiteContext&);

}  // namespace quorvix
