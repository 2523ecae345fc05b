/*
 * Picks a wheel's S numbers by one of three routes: places of the ranking, typed entry or random
 * draws. The result is in position order, and the ranked and random routes fill the numbers row
 * from the same sequence they return. Only the typed route can come back without numbers, on ESC.
 */
#include "wheel/wheel_selection.h"

#include "common/game/drawing_text.h"
#include "common/text/numtext.h"
#include "common/ui/colours.h"
#include "wheel/bet_screen.h"
#include "wheel/number_row_entry.h"
#include "wheel/random_draws.h"

namespace quorvix {
namespace {

using namespace colour;

constexpr long kPauseAfterDraw = 1500;

std::vector<int> select_ranked(WheelRun& run, Method method, int size) {
  const Ranking& ranking = ranking_of_run(run, RankingNotice::PleaseWait);
  run.console.color(kBlueOnWhite);
  std::vector<int> selected;
  int k = 1;
  for (int place : wheel_places(method, size, run.setup.highest)) {
    // The screen gets the ranked text, the wheel the plain number of the same place.
    run.console.put(kNumbersRow, position_column(k++), ranking.text(place));
    selected.push_back(ranking.number(place));
  }
  return selected;
}

std::optional<std::vector<int>> select_typed(WheelRun& run, int size) {
  Console& console = run.console;
  console.color(kBrightWhite, kBrown);
  console.put(13, 26, " Enter Your" + number_text(static_cast<float>(size)) + "Numbers Above. ");
  std::optional<std::vector<int>> selected =
      enter_number_row(console, NumberRowStyle{}, size, run.setup.highest);
  // Blanked only after a completed entry; on ESC the bet ends and the prompt is left standing.
  if (selected) console.blanks(13, 26, 41);
  return selected;
}

std::vector<int> select_random(WheelRun& run, int size) {
  stir_by_seconds(run.clock, run.random);
  const std::vector<int> selected = draw_distinct(run.random, size, run.setup.highest);
  run.console.color(kBlueOnWhite);
  int k = 1;
  for (int number : selected) {
    // The leading blank takes the column before the position, so the digits start where the ranked
    // texts do.
    run.console.put(kNumbersRow, position_column(k++) - 1, " " + two_digits(number));
    run.console.pause(kPauseAfterDraw);
  }
  return selected;
}

}  // namespace

std::optional<std::vector<int>> select_for_wheel(WheelRun& run, Method method, int size) {
  switch (method) {
    case Method::YourOwn:
      return select_typed(run, size);
    case Method::Random:
      return select_random(run, size);
    case Method::Hot:
    case Method::Due:
    case Method::Combo:
      break;
  }
  return select_ranked(run, method, size);
}

}  // namespace quorvix
