#include "analysis/spot_trend_chart.h"

#include <string>

#include "common/game/bands.h"
#include "common/game/drawing_text.h"
#include "common/game/game_rules.h"
#include "common/game/hits.h"
#include "common/printer/chart_heading.h"
#include "common/printer/closing.h"
#include "common/printer/page_counter.h"
#include "common/text/numtext.h"

namespace quorvix {
namespace {

// Number x owns printer column x + 10; the date fills columns 1 to 8.
constexpr int kColumnOfNumberZero = 10;
constexpr int kDrawingsPerHeader = 25;

int column_of(int number) { return number + kColumnOfNumberZero; }

// The tens digit over 20, 30, ... (1 over column 20) and the units digit over
// every number's column.
void print_column_header(Printer& printer, int highest) {
  for (int column = 20; column <= column_of(highest); column += 10) {
    printer.tab(column).text(std::to_string(column / 10 - 1));
  }
  printer.end_line();
  for (int column = column_of(1); column <= column_of(highest); ++column) {
    printer.tab(column).text(std::to_string(column % 10));
  }
  printer.end_line();
}

// Number by number, an "X" for each main number that is x (a number held
// twice goes to the next printer line, its column being passed), then a "B"
// for each bonus number of the code that is x.
void print_drawing_line(Printer& printer, const Drawing& drawing, int highest,
                        BonusPositions bonus) {
  printer.text(date_with_slashes(drawing.date));
  for (int x = 1; x <= highest; ++x) {
    for (int number : drawing.main) {
      if (number == x) printer.tab(column_of(x)).text("X");
    }
    if (bonus.first && drawing.bonus1 == x) printer.tab(column_of(x)).text("B");
    if (bonus.second && drawing.bonus2 == x) printer.tab(column_of(x)).text("B");
  }
  printer.end_line();
}

char status_mark(NumberStatus status) {
  switch (status) {
    case NumberStatus::Due:
      return '-';
    case NumberStatus::Hot:
      return '+';
    case NumberStatus::Average:
      break;
  }
  return 'A';
}

void print_footer(Printer& printer, const GameSetup& game, const HitCounts& hits,
                  const AverageHits& average) {
  const int analysed = average.drawings();
  const Band band = spot_trend_band(average.value(), analysed);
  std::string marks = "HIT SCORE:";
  for (int x = 1; x <= game.highest; ++x) {
    marks += status_mark(classify(static_cast<float>(hits.of(x)), band));
  }
  printer.line(marks);
  printer.end_line();
  printer.text("PICK 6 FROM").number(static_cast<float>(game.highest));
  printer.tab(17).text("COUNT=").number(static_cast<float>(analysed));
  // An average of 1,000 or more (from 7,000 drawings of a 6/49 game with a
  // bonus number) is shown in full; the line then ends by column 55.
  printer.tab(33).text("AVG. HIT RATE: ").text(picture_text_in_full("###.##", average.value()));
  printer.end_line();
  printer.line("HOT Numbers= '+' DUE Numbers= '-' AVERAGE Numbers= 'A' - BONUS= B (If Present)");
  print_closing_block(printer, {.empty_lines_before_title = 1});
}

}  // namespace

void print_spot_trend_chart(Printer& printer, const GameSetup& game,
                            std::span<const Drawing> analysed) {
  const int highest = game.highest;
  print_chart_heading(printer, {.title = "Lottery Data Base SPOT TREND CHART", .title_indent = 24});
  printer.end_line();
  // The header under the heading is not counted: the header comes again
  // before every 26th drawing line, with a form feed before every second one.
  print_column_header(printer, highest);
  PageCounter headers({.first = kDrawingsPerHeader, .every = kDrawingsPerHeader}, [&](int number) {
    if (number % 2 == 0) printer.form_feed();
    print_column_header(printer, highest);
  });
  const BonusPositions bonus = bonus_positions_of_code(game.bonus_code);
  HitCounts hits;
  AverageHits average(game);
  for (const Drawing& drawing : analysed) {
    headers.before_line();
    average.add(drawing);
    print_drawing_line(printer, drawing, highest, bonus);
    hits.add(drawing);
  }
  // Once more after the last drawing, never after a form feed.
  print_column_header(printer, highest);
  print_footer(printer, game, hits, average);
}

}  // namespace quorvix
