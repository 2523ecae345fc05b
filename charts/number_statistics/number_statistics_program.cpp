#include "charts/number_statistics/number_statistics_program.h"

#include <algorithm>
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
// The places of the drawings' number text up to 99,999 (" 4210 ", columns 27
// to 33), of the average's picture "###.##", and the columns "Lottery
// Played: " and the game take (53 to 75).
constexpr int kDrawingsPlaces = 7;
constexpr int kAveragePlaces = 6;
constexpr int kGameWidth = 23;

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
    show_average(statistics.average_hits, game);
    show_statistics_table(console_, statistics);
    console_.color(kBrightWhiteOnBlack);
    console_.put(22, 26, "< Press Any Key To Continue >");
    console_.wait_key();
  }

  // Row 5: the drawings as number text after "Total Recorded Drawings:"
  // (" 4210 ", to column 33 up to 99,999), "AVG. HITS:" from column 34 and the
  // average in "###.##", "Lottery Played: " from column 53 and the game from
  // 68. A figure wider than its places (100,000 drawings or more; an average of
  // 1,000 or more, which a game of 29 numbers and two bonus numbers reaches at
  // 3,625 drawings, 6/49 with one at 7,000) moves what follows it right by the
  // places it adds, so nothing runs into the text after it.
  void show_frame(const GameSetup& game) {
    draw_chart_title_frame(console_, kLook);
    console_.color(kBrightWhiteOnBlack);
    console_.put(5, 3, "Total Recorded Drawings:");
    console_.color(kRedOnWhite);
    const std::string drawings = number_text(static_cast<float>(game.drawings));
    console_.print(drawings, true);
    drawings_added_ = std::max(0, static_cast<int>(drawings.size()) - kDrawingsPlaces);
    show_game(game, drawings_added_);
  }

  // "Lottery Played: " and the game, `shift` columns right of their places.
  void show_game(const GameSetup& game, int shift) {
    console_.color(kBrightWhiteOnBlack);
    console_.put(5, 53 + shift, "Lottery Played: ");
    console_.color(kRedOnWhite);
    console_.put(5, 68 + shift, " 6 /" + str_text(static_cast<float>(game.highest)) + " ");
  }

  void show_average(float average_hits, const GameSetup& game) {
    console_.color(kBrightWhiteOnBlack);
    console_.blanks(12, 23, 36);
    console_.put(5, 34 + drawings_added_, "AVG. HITS:");
    console_.color(kRedOnBrightWhite);
    const std::string average = picture_text_in_full("###.##", average_hits);
    console_.print(average, true);
    const int added = static_cast<int>(average.size()) - kAveragePlaces;
    if (added > 0) {
      console_.color(kBrightWhiteOnBlack);
      console_.blanks(5, 53 + drawings_added_, kGameWidth);
      show_game(game, drawings_added_ + added);
    }
  }

  // The places the drawings take beyond their seven (columns 27 to 33).
  int drawings_added_ = 0;
};

template std::unique_ptr<Program> make_program<NumberStatisticsProgram>(SuiteContext&);

}  // namespace quorvix
