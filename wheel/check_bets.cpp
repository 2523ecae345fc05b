#include "wheel/check_bets.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "common/game/drawing_text.h"
#include "common/text/numtext.h"
#include "common/ui/box.h"
#include "common/ui/colours.h"
#include "common/ui/paint.h"
#include "common/ui/title_frame.h"
#include "wheel/bet_screen.h"
#include "wheel/failure_panel.h"
#include "wheel/game_grid.h"
#include "wheel/number_row_entry.h"
#include "wheel/saved_bet.h"
#include "wheel/wheel_file_reader.h"

namespace quorvix {
namespace {

using namespace colour;

constexpr Colours kCyanOnCyan{.fg = kCyan, .bg = kCyan};
constexpr Colours kLightMagentaOnBlack{.fg = kLightMagenta, .bg = kBlack};

// The drawing typed: six winning numbers and the bonus numbers (0: none drawn,
// or a bonus number the game does not have, which is not asked).
struct DrawnNumbers {
  std::array<int, 6> winning{};
  int bonus1 = 0;
  int bonus2 = 0;
};

// The saved bet and the games of its system, both read before anything is typed.
struct CheckedBet {
  SavedBet bet;
  WheelTable table;
};

CheckedBet read_checked_bet(const WheelRun& run) {
  SavedBet bet = read_saved_bet(run.suite, run.setup.highest);
  WheelTable table = read_wheel_table(run.suite, *system_of_letter(bet.letter[0]));
  return {std::move(bet), std::move(table)};
}

void show_saved_numbers(Console& console, const SavedBet& bet) {
  draw_position_legend(console, bet.size);
  console.color(kBlueOnWhite);
  for (int k = 1; k <= bet.size; ++k) {
    console.put(kNumbersRow, position_column(k),
                two_digits(bet.numbers[static_cast<std::size_t>(k - 1)]));
  }
}

void draw_entry_panel(Console& console) {
  console.color(kYellow, kCyan);
  blank_rows(console, 9, 13, 20, 41);
  draw_box(console, 9, 20, 13, 60);
  console.color(kBlackOnCyan);
  console.put(10, 25, "ENTER WINNING LOTTERY NUMBERS:");
  console.color(kBlue, kCyan);
  console.put(11, 23, "{  }  {  }  {  }  {  }  {  }  {  }");
  console.color(kRedOnCyan);
  show_exit_hint(console, {.row = 12, .text = "Press ESC To Exit", .blanks = 20});
}

// The number fields of the panel: the winning numbers on row 11 from column
// 24, six columns apart, in red; a bonus number at `column` of row 12, in
// blue, where 0 (none drawn) is a number too.
NumberRowStyle winning_style() {
  return {.row = 11,
          .first_column = 24,
          .spacing = 6,
          .background = kCyan,
          .mark = blinking(kRed),
          .echo = kRed,
          .message_row = 15,
          .invalid = {27, "INVALID ENTRY - TRY AGAIN!", kBlueOnWhite, 28},
          .exceeds = {24, "CHOICE EXCEEDS PICK FROM NUMBER!", kBlueOnWhite, 33},
          .duplicated = {25, "DUPLICATED CHOICE -- TRY AGAIN!", kBlueOnWhite, 35},
          .refused = RefusedCells::BothCells,
          .refused_colours = kCyanOnCyan};
}

NumberRowStyle bonus_style(int column) {
  NumberRowStyle style = winning_style();
  style.row = 12;
  style.first_column = column;
  style.mark = blinking(kBlue);
  style.echo = kBlue;
  style.zero_allowed = true;
  return style;
}

// The drawing; nullopt on ESC. A bonus number is typed only where the game's
// bonus code has it.
std::optional<DrawnNumbers> enter_drawing(const WheelRun& run) {
  Console& console = run.console;
  const int highest = run.setup.highest;
  DrawnNumbers drawn;
  const std::optional<std::vector<int>> winning =
      enter_number_row(console, winning_style(), 6, highest);
  if (!winning) return std::nullopt;
  std::ranges::copy(*winning, drawn.winning.begin());
  const std::string& code = run.setup.bonus_code;
  if (code != "1" && code != "2") return drawn;
  console.color(kRedOnCyan);
  console.put(12, 27, "  BONUS NUMBER(S):  {  }");
  const std::optional<std::vector<int>> bonus1 =
      enter_number_row(console, bonus_style(48), 1, highest, drawn.winning);
  if (!bonus1) return std::nullopt;
  drawn.bonus1 = bonus1->front();
  if (code != "2") return drawn;
  console.color(kRedOnCyan);
  console.put(12, 53, "{  }");
  std::vector<int> taken(drawn.winning.begin(), drawn.winning.end());
  taken.push_back(drawn.bonus1);
  const std::optional<std::vector<int>> bonus2 =
      enter_number_row(console, bonus_style(54), 1, highest, taken);
  if (!bonus2) return std::nullopt;
  drawn.bonus2 = bonus2->front();
  return drawn;
}

std::string two_columns(int value) { return picture_text("##", static_cast<float>(value)); }

// Row 5 shows the drawing; the panel goes and rows 9 to 22 turn black for
// the games.
void show_drawing(Console& console, const DrawnNumbers& drawn, const std::string& bonus_code) {
  console.color(kLightGreen, kBlue);
  console.blanks(5, 2, 35);
  console.put(5, 1, "Drawn Numbers: ");
  console.color(kYellowOnBlue);
  int column = 17;
  for (int number : drawn.winning) {
    console.put(5, column, two_columns(number));
    column += 4;
  }
  console.color(kLightRed, kBlue);
  if (bonus_code == "1") {
    console.put(5, 41, "- " + two_columns(drawn.bonus1) + " -");
  } else if (bonus_code == "2") {
    console.put(5, 41, "- " + two_columns(drawn.bonus1) + " - " + two_columns(drawn.bonus2));
  }
  console.color(kWhite, kWhite);
  blank_rows(console, 9, 13, 20, 42);
  console.color(kBlackOnBlack);
  blank_rows(console, 9, 22, 1, 80);
}

// A number of a game: blue on white when it is a winning number, light
// magenta when it is a bonus number, cyan otherwise.
Colours number_colours(const DrawnNumbers& drawn, int number) {
  Colours colours = kCyanOnBlack;
  if (std::ranges::find(drawn.winning, number) != drawn.winning.end()) colours = kBlueOnWhite;
  if (number == drawn.bonus1 || number == drawn.bonus2) colours = kLightMagentaOnBlack;
  return colours;
}

GridStyle check_grid_style(const DrawnNumbers& drawn) {
  return {.page_prompt = {.row = 22,
                          .column = 22,
                          .text = "< Press ANY Key For ADDITIONAL Games >",
                          .colours = kLightCyanOnBlack},
          .page_blanks = kBlackOnBlack,
          .heading = {.row = 9,
                      .column = 22,
                      .text = "-----> WINNING BET SELECTIONS: <-----",
                      .colours = kLightRedOnBlack},
          .paint_game = [drawn](Console& console, int row, int column, int game,
                                const WheelGame& numbers) {
            console.color(kYellowOnBlack);
            console.put(row, column, "GAME#");
            console.color(kWhiteOnBlack);
            console.print(picture_text("###", static_cast<float>(game)) + " ", true);
            for (std::size_t i = 0; i < numbers.size(); ++i) {
              console.color(number_colours(drawn, numbers[i]));
              const bool last = i + 1 == numbers.size();
              console.print(two_columns(numbers[i]) + (last ? "" : " "), true);
              console.color(kCyanOnBlack);
            }
          }};
}

}  // namespace

void check_your_bets(WheelRun& run) {
  Console& console = run.console;
  draw_bet_head(console, {.description = "      We Want YOU to be a WINNER! ",
                          .label = "- CHECK BETS -",
                          .label_colours = kBrightWhiteOnBlue,
                          .highest = run.setup.highest});
  console.color(blinking(kLightGreen), kBlack);
  console.put(11, 25, " Searching For BET Selections. ");
  console.pause(1500);
  // From here every error of the run ends on the "NOT FOUND" screen.
  run.armed_trap = not_found_screen();
  const CheckedBet checked = read_checked_bet(run);
  show_saved_numbers(console, checked.bet);
  console.color(kWhite, kWhite);
  console.blanks(11, 25, 36);
  draw_entry_panel(console);
  const std::optional<DrawnNumbers> drawn = enter_drawing(run);
  if (!drawn) return;
  show_drawing(console, *drawn, run.setup.bonus_code);
  GameGrid grid(console, checked.table.system->games, check_grid_style(*drawn));
  if (!expand_wheel(checked.table, checked.bet.numbers, grid.sink())) return;
  static_cast<void>(continue_prompt(console));
}

}  // namespace quorvix
