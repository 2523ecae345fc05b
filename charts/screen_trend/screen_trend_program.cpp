/*
 * Draws a bar chart of hit counts by number, then offers a line at the average. Control runs once
 * through chart(): the frame supplies the setup and the recorded drawings, count_drawings turns
 * these into hit counts, and trend_scale fits the scale to the counts. The drawing functions paint
 * in the colour last set on the console, and later paint covers earlier paint, so the order of the
 * steps matters.
 */
#include "charts/screen_trend/screen_trend_program.h"

#include <string_view>

#include "charts/screen_trend/trend_chart.h"
#include "charts/screen_trend/trend_scale.h"
#include "charts/frame/chart_program.h"
#include "charts/frame/chart_run.h"
#include "charts/frame/counting_pass.h"
#include "common/suite/make_program.h"
#include "common/ui/colours.h"
#include "common/ui/fields.h"
#include "common/ui/paint.h"

namespace quorvix {
namespace {

using namespace colour;

constexpr Colours kRedOnBrightWhite{.fg = kRed, .bg = kBrightWhite};
constexpr Colours kCompiling{.fg = blinking(kRed), .bg = kBrightWhite};

constexpr ChartLook kLook{.screen = kYellowOnBlue,
                          .border = kBlue,
                          .title = "LOTTERY TRACKER - SCREEN CHART",
                          .title_column = 25,
                          .title_colours = kLightCyanOnBlue,
                          .product_title_column = 19};

// The average-line question at row 5, its answer at column 52.
constexpr int kPromptRow = 5;
constexpr int kAnswerColumn = 52;

}  // namespace

class ScreenTrendProgram final : public ChartProgram {
 public:
  explicit ScreenTrendProgram(SuiteContext& context)
      : ChartProgram(context, {.setup_file = ChartSetupFile::Current, .clears_sort_flag = true},
                     kLook) {}

 private:
  void chart() override {
    // Every colour of this screen goes with a blue border.
    repaint_screen(console_, kYellowOnBlue, kBlue);
    // drive.zyn must be there, but the database lies on setup.zyn's drive.
    frame_.read_drive_file();
    draw_chart_title_frame(console_, kLook);
    const GameSetup& game = frame_.read_setup();
    console_.color(kYellowOnBlue);
    draw_axes(console_, game.highest);
    console_.color(kLightCyanOnBlue);
    draw_axis_title(console_);
    console_.color(kYellowOnBlue);
    draw_number_digits(console_, game.highest);
    console_.color(kCompiling);
    console_.put(12, 23, " Compiling Results.... Please wait! ");

    // Axes and digits need just the highest number and go up before the count; bars and labels
    // must wait for the scale. If the largest count is 37, the scale top is 45 and the step 3, so
    // that bar fills 12 rows.
    const CountingPass pass = count_drawings(frame_.recorded_drawings(), game);
    const TrendScale scale = trend_scale(pass.hits);

    console_.color(kBlueOnBlue);
    // The message lies on row 12, within the bars' rows, so it must go before the bars are drawn
    // or the blanks would cut through them.
    console_.blanks(12, 20, 41);
    console_.color(kRedOnBrightWhite);
    draw_bars(console_, pass.hits, scale, game.highest);
    console_.color(kYellowOnBlue);
    draw_scale_labels(console_, scale);
    const AverageLine answer = ask_for_average_line();
    if (answer == AverageLine::Leave) return;
    if (answer == AverageLine::Drawn) {
      console_.color(kRedOnBrightWhite);
      draw_average_line(console_, pass.average_hits, scale, game.highest);
    }
    console_.color(kBlueOnBlue);
    console_.blanks(kPromptRow, 25, 31);
    console_.color(kBlueOnBrightWhite);
    console_.put(kPromptRow, 27, " Press Any Key To Continue ");
    console_.wait_key();
  }

  // Leave ends chart() at once, while NotDrawn still goes on to the closing key wait.
  enum class AverageLine { Drawn, NotDrawn, Leave };

  // " Draw AVERAGE Line (Y/N)? " and its key: ESC leaves at once; any other
  // key is shown and held for a pause, and Y or y draws the line.
  AverageLine ask_for_average_line() {
    console_.color(kRedOnWhite);
    console_.put(kPromptRow, 26, " Draw AVERAGE Line (Y/N)?   ");
    const Key answer = single_key_field(console_, kPromptRow, kAnswerColumn,
                                        {.mark = blinking(kRed), .echo = kRed});
    if (is_esc(answer)) return AverageLine::Leave;
    console_.pause(6000);
    return is_yes(answer) ? AverageLine::Drawn : AverageLine::NotDrawn;
  }
};

// The header merely declares the class, so the template is instantiated here, where the type is
// complete.
template std::unique_ptr<Program> make_program<ScreenTrendProgram>(SuiteContext&);

}  // namespace quorvix
