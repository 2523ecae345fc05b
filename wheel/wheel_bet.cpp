#include "wheel/wheel_bet.h"

#include "common/bets/saved_bet.h"
#include "common/bets/wheel_file_reader.h"
#include "wheel/bet_listing.h"
#include "wheel/bet_screen.h"
#include "wheel/game_grid.h"
#include "wheel/output_question.h"
#include "wheel/save_dialogue.h"
#include "wheel/straight_six.h"
#include "wheel/wheel_selection.h"

namespace quorvix {
namespace {

// Shows or prints the games; false when the bet ends there on ESC. A printer
// that is not ready ends it in the run's trap: such a bet is not offered for
// saving.
bool send_games(WheelRun& run, Method method, const WheelTable& table,
                const std::vector<int>& selected) {
  const std::optional<GamesTo> to = ask_screen_or_printer(run.console);
  if (!to) return false;
  const WheelSystem& system = *table.system;
  if (*to == GamesTo::Screen) {
    GameGrid grid(run.console, system.games);
    return expand_wheel(table, selected, grid.sink()) && continue_prompt(run.console);
  }
  return print_wheel_listing(run,
                             {.description = system.description,
                              .label = method_label(method),
                              .highest = run.setup.highest},
                             table, selected);
}

void run_wheel_bet(WheelRun& run, Method method, const ChosenSystem& chosen) {
  const WheelSystem& system = *chosen.system;
  draw_position_legend(run.console, system.size);
  // The wheel file is read before the numbers are chosen, so that a damaged
  // one is reported before the user has typed anything.
  const WheelTable table = read_wheel_table(run.suite, system);
  const std::optional<std::vector<int>> selected = select_for_wheel(run, method, system.size);
  if (!selected || !send_games(run, method, table, *selected)) return;
  if (!confirm_save(run.console)) return;
  write_saved_bet(run.suite, {.size = system.size,
                              .games = system.games,
                              .bonus_answer = run.include_bonus_answer,
                              .letter = chosen.letter,
                              .numbers = *selected});
}

}  // namespace

void run_bet(WheelRun& run, Method method, const ChosenSystem& chosen) {
  draw_bet_head(run.console, {.description = chosen.system->description,
                              .label = method_label(method),
                              .label_colours = method_label_colours(method),
                              .highest = run.setup.highest});
  if (is_ranked(method) && !run.ranking) {
    ranking_of_run(run, RankingNotice::PleaseWait);
    erase_ranking_notice(run.console);
  }
  if (chosen.system->straight_six()) {
    show_straight_six(run, method);
  } else {
    run_wheel_bet(run, method, chosen);
  }
}

}  // namespace quorvix
