/*
 * Puts a bet's six numbers, or a refusal for YOUR OWN, on row 12 and finishes on the continue
 * prompt. Ranked numbers are looked up by place in the run's shared ranking; random ones are drawn
 * after the run's generator has been stirred. The caller draws the head of the bet screen first.
 */
#include "wheel/straight_six.h"

#include "common/text/numtext.h"
#include "common/ui/colours.h"
#include "wheel/bet_screen.h"
#include "wheel/random_draws.h"

namespace quorvix {
namespace {

using namespace colour;

constexpr int kBetRow = 12;
constexpr long kPauseAfterDraw = 1500;

void show_ranked(WheelRun& run, Method method) {
  const Ranking& ranking = ranking_of_run(run, RankingNotice::PleaseWait);
  run.console.color(kBlueOnWhite);
  int column = 33;
  for (int place : straight_six_places(method, run.setup.highest)) {
    run.console.put(kBetRow, column, ranking.text(place));
    column += 3;
  }
}

void show_random(WheelRun& run) {
  stir_in_passes(run.clock, run.random);
  // All six are drawn before the first is shown, so the pauses only pace the display.
  const std::vector<int> numbers = draw_distinct(run.random, 6, run.setup.highest);
  run.console.color(kBlueOnWhite);
  run.console.locate(kBetRow, 30);
  for (int number : numbers) {
    run.console.print(number_text(static_cast<float>(number)), true);
    run.console.pause(kPauseAfterDraw);
  }
}

}  // namespace

void show_straight_six(WheelRun& run, Method method) {
  Console& console = run.console;
  if (method == Method::YourOwn) {
    console.color(kBrightWhiteOnRed);
    console.put(kBetRow, 8, " SORRY! This Option NOT AVAILABLE with STRAIGHT SIX Bet Choice. ");
  } else {
    if (method == Method::Random) {
      show_random(run);
    } else {
      show_ranked(run, method);
    }
    console.color(kBrightWhite, kBrown);
    console.put(10, 30, "   STRAIGHT SIX BET:   ");
  }
  // Either answer leads back to the restart point, so the result is dropped.
  static_cast<void>(continue_prompt(console));
}

}  // namespace quorvix
