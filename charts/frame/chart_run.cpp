/*
 * Runs a chart's screens under the error trap and supplies the files they read. The chart callback
 * calls back into this object: the drive letter picks the setup file, and the setup record then
 * fixes the database and the number of drawings. Both are kept as members, so the reads must come
 * in that order.
 */
#include "charts/frame/chart_run.h"

#include <string>

#include "common/game/game_rules.h"
#include "common/ui/paint.h"
#include "common/ui/title_frame.h"

namespace quorvix {

void draw_chart_title_frame(Console& console, const ChartLook& look) {
  draw_title_frame(console,
                   {.notice = look.notice,
                    .notice_column = look.notice_column,
                    .title_column = look.product_title_column,
                    .title_colours = look.product_title_colours.value_or(look.title_colours)});
  console.color(look.title_colours);
  console.put(3, look.title_column, look.title);
}

ErrorScreen chart_error_screen(const ChartLook& look) {
  // The look is captured by value because the painter runs after this function has returned; the
  // texts it views must still outlive the screen.
  auto paint = [look](Console& console) {
    repaint_screen(console, look.screen, look.border);
    draw_chart_title_frame(console, look);
    console.color(look.screen);
    console.put(9, 8, kChartErrorHeading);
    console.put(17, 8, kChartErrorKeyLine);
    console.locate(17, 8 + static_cast<int>(kChartErrorKeyLine.size()), false);
    console.beep();
  };
  return {.paint = paint,
          .message = {.row = kChartErrorFirstRow,
                      .column = 8,
                      .width = 66,
                      .lines = kChartErrorRows,
                      .colours = look.message,
                      .margin = 1}};
}

ChartRun::ChartRun(SuiteContext& context, ChartRunRules rules, const ChartLook& look)
    : context_(context), rules_(rules), trap_(context.console, chart_error_screen(look)) {}

ProgramName ChartRun::run(const std::function<void()>& chart) {
  // After an error the screen has had its key: the hand-back follows at once.
  auto after_error = [](const Key&) { return false; };
  (void)trap_.run<bool>(
      [&] {
        chart();
        return true;
      },
      after_error);
  // A second, separate trap: the first one's result is dropped, so the flag is written after a
  // failed chart too, and a failed write still reaches the hand-back.
  if (rules_.clears_sort_flag) {
    (void)trap_.run<bool>(
        [&] {
          write_flag(context_.suite, kSortFlagFile, kNoSortPending);
          return true;
        },
        after_error);
  }
  return ProgramName::Zynnew2;
}

const DriveLetter& ChartRun::read_drive_file() {
  drive_file_letter_ = read_drive_letter(context_.suite);
  return *drive_file_letter_;
}

const GameSetup& ChartRun::read_setup() {
  std::string file(kCurrentSetupFile);
  if (rules_.setup_file == ChartSetupFile::OfDriveFile) {
    // A letter already read is reused, so drive.zyn is not read twice.
    if (!drive_file_letter_) read_drive_file();
    file = drive_file_letter_->setup_file();
  }
  // The qualifier selects the free function; unqualified, the name would find this member. The
  // returned reference is to the stored record, so another call changes what earlier callers hold.
  setup_ = quorvix::read_setup(context_.suite, file);
  require_game_set_up(context_.suite, file, setup_);
  return setup_;
}

// Built afresh on each call from the record held at that moment.
DrawingDatabase ChartRun::database() const { return DrawingDatabase(context_.suite, setup_); }

std::vector<Drawing> ChartRun::recorded_drawings() const {
  return database().first(setup_.drawings);
}

std::vector<Drawing> ChartRun::latest_recorded(int n) const {
  return database().latest_of_exactly(setup_.drawings, n);
}

}  // namespace quorvix
