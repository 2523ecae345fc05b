#include "wheel/check_bets.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/bets/checked_bet.h"
#include "common/bets/saved_bet.h"
#include "common/bets/wheel_file_reader.h"
#include "common/game/bet_hits.h"
#include "common/game/drawing_order.h"
#include "common/game/drawing_text.h"
#include "common/game/game_rules.h"
#include "common/text/numtext.h"
#include "common/ui/box.h"
#include "common/ui/colours.h"
#include "common/ui/messages.h"
#include "common/ui/paint.h"
#include "common/ui/screen_text.h"
#include "common/ui/title_frame.h"
#include "wheel/bet_screen.h"
#include "wheel/failure_panel.h"
#include "wheel/game_grid.h"
#include "wheel/number_row_entry.h"

namespace quorvix {
namespace {

using namespace colour;

constexpr Colours kCyanOnCyan{.fg = kCyan, .bg = kCyan};
constexpr Colours kLightMagentaOnBlack{.fg = kLightMagenta, .bg = kBlack};

// The keys that, as the first key of the winning numbers, take the latest
// drawing of the database instead.
constexpr std::string_view kLatestKeys = "Ll";

// Named on the panel's row 12, where the exit hint stood and the bonus
// numbers come later: in its 20 cells, which are left as the hint's blanks
// left them.
constexpr ScreenText kLatestHint{
    .row = 12, .column = 32, .text = "L For LATEST Drawing", .colours = kRedOnCyan};
constexpr int kLatestHintBlanks = 20;

// L with no drawing recorded: said where the entry's messages stand, and the
// first winning number is asked again.
constexpr std::string_view kNoDrawingMessage = "NO DRAWING RECORDED YET - TYPE THE NUMBERS!";
constexpr int kNoDrawingColumn = 19;

// The summary of the games won, on row 24 (below the product title, a row
// the check display leaves free) in a blue bar as row 5's.
constexpr int kSummaryRow = 24;

// The bet read before anything is typed: the saved bet and the wheel of its
// system.
CheckedBet read_checked_bet(const WheelRun& run) {
  return with_wheel(run.suite, read_saved_bet(run.suite, run.setup.highest));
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

void show_bonus_label(Console& console) {
  console.color(kRedOnCyan);
  console.put(12, 27, "  BONUS NUMBER(S):  {  }");
}

void show_second_bonus_label(Console& console) {
  console.color(kRedOnCyan);
  console.put(12, 53, "{  }");
}

// The latest drawing in the panel, as if typed: the six numbers in their
// cells and the bonus numbers the game has in theirs.
void fill_panel(Console& console, const Drawing& drawn, BonusPositions bonus) {
  console.color(kRedOnCyan);
  for (std::size_t i = 0; i < drawn.main.size(); ++i) {
    console.put(11, 24 + 6 * static_cast<int>(i), two_digits(drawn.main[i]));
  }
  if (!bonus.first) return;
  show_bonus_label(console);
  console.color(kBlue, kCyan);
  console.put(12, 48, two_digits(drawn.bonus1));
  if (!bonus.second) return;
  show_second_bonus_label(console);
  console.color(kBlue, kCyan);
  console.put(12, 54, two_digits(drawn.bonus2));
}

void blank_latest_hint(Console& console) {
  console.color(kRedOnCyan);
  console.blanks(kLatestHint.row, kLatestHint.column, kLatestHintBlanks);
}

// What the entry of the first winning number gave: the number, or (on L) the
// latest drawing of the database.
struct FirstKey {
  std::optional<int> number;
  std::optional<Drawing> latest;
};

// The first winning number, or the latest drawing on L; nullopt on ESC. L on
// a database without a drawing is refused with a message, and the number is
// typed again from its first cell.
std::optional<FirstKey> enter_first_number(const WheelRun& run) {
  Console& console = run.console;
  for (;;) {
    NumberRowResult first =
        enter_number_row_or_stop(console, winning_style(), 1, run.setup.highest, {}, kLatestKeys);
    if (first.end == NumberRowResult::End::Left) return std::nullopt;
    if (first.end == NumberRowResult::End::Typed) return FirstKey{first.numbers.front(), {}};
    if (std::optional<Drawing> latest = latest_drawing(run.database())) {
      return FirstKey{std::nullopt, std::move(latest)};
    }
    show_timed_message(console, {.row = 15,
                                 .column = kNoDrawingColumn,
                                 .text = std::string(kNoDrawingMessage),
                                 .colours = kBlueOnWhite});
    console.color(kCyanOnCyan);
    console.blanks(11, 24, 2);
  }
}

// The drawing, typed or the latest of the database; nullopt on ESC. A bonus
// number is typed only where the game's bonus code has it (0: none drawn).
std::optional<Drawing> enter_drawing(const WheelRun& run, BonusPositions bonus) {
  Console& console = run.console;
  const int highest = run.setup.highest;
  show_text(console, kLatestHint);
  const std::optional<FirstKey> first = enter_first_number(run);
  blank_latest_hint(console);
  if (!first) return std::nullopt;
  if (first->latest) {
    const Drawing latest = with_bonus_positions(*first->latest, bonus);
    fill_panel(console, latest, bonus);
    return latest;
  }
  Drawing drawn;
  drawn.main[0] = *first->number;
  NumberRowStyle others = winning_style();
  others.first_column += others.spacing;
  const std::optional<std::vector<int>> winning =
      enter_number_row(console, others, 5, highest, std::span(drawn.main).first(1));
  if (!winning) return std::nullopt;
  std::ranges::copy(*winning, drawn.main.begin() + 1);
  if (!bonus.first) return drawn;
  show_bonus_label(console);
  const std::optional<std::vector<int>> bonus1 =
      enter_number_row(console, bonus_style(48), 1, highest, drawn.main);
  if (!bonus1) return std::nullopt;
  drawn.bonus1 = bonus1->front();
  if (!bonus.second) return drawn;
  show_second_bonus_label(console);
  std::vector<int> taken(drawn.main.begin(), drawn.main.end());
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
void show_drawing(Console& console, const Drawing& drawn, BonusPositions bonus) {
  console.color(kLightGreen, kBlue);
  console.blanks(5, 2, 35);
  console.put(5, 1, "Drawn Numbers: ");
  console.color(kYellowOnBlue);
  int column = 17;
  for (int number : drawn.main) {
    console.put(5, column, two_columns(number));
    column += 4;
  }
  console.color(kLightRed, kBlue);
  if (bonus.second) {
    console.put(5, 41, "- " + two_columns(drawn.bonus1) + " - " + two_columns(drawn.bonus2));
  } else if (bonus.first) {
    console.put(5, 41, "- " + two_columns(drawn.bonus1) + " -");
  }
  console.color(kWhite, kWhite);
  blank_rows(console, 9, 13, 20, 42);
  console.color(kBlackOnBlack);
  blank_rows(console, 9, 22, 1, 80);
}

// A number of a game: blue on white when it is a winning number, light
// magenta when it is a bonus number, cyan otherwise.
Colours number_colours(const Drawing& drawn, BonusPositions bonus, int number) {
  switch (number_hit(number, drawn, bonus)) {
    case NumberHit::Main:
      return kBlueOnWhite;
    case NumberHit::Bonus:
      return kLightMagentaOnBlack;
    case NumberHit::None:
      break;
  }
  return kCyanOnBlack;
}

// The names of the classes on the summary row, in the order of kHitClasses.
constexpr std::array<std::string_view, kHitClassCount> kSummaryLabels{"6 HITS", "5+BONUS", "5 HITS",
                                                                      "4 HITS", "3 HITS"};

// Row 24: how many games won each class, the class of five and a bonus
// number only where the game has bonus numbers. Painted before the first
// game; the pages blank rows 10 to 22 only, so it stands on every page.
void show_summary(Console& console, const HitSummary& summary, BonusPositions bonus) {
  console.color(kYellowOnBlue);
  console.blanks(kSummaryRow, 2, 78);
  console.put(kSummaryRow, 2, " WINNING GAMES:");
  for (HitClass hit_class : kHitClasses) {
    if (!game_has_class(hit_class, bonus)) continue;
    console.color(kYellowOnBlue);
    console.print("  " + std::string(kSummaryLabels[class_index(hit_class)]), true);
    console.color(kBrightWhiteOnBlue);
    console.print(picture_text("###", static_cast<float>(summary.of(hit_class))), true);
  }
}

GridStyle check_grid_style(const Drawing& drawn, BonusPositions bonus) {
  return {.page_prompt = {.row = 22,
                          .column = 22,
                          .text = "< Press ANY Key For ADDITIONAL Games >",
                          .colours = kLightCyanOnBlack},
          .page_blanks = kBlackOnBlack,
          .heading = {.row = 9,
                      .column = 22,
                      .text = "-----> WINNING BET SELECTIONS: <-----",
                      .colours = kLightRedOnBlack},
          .paint_game = [drawn, bonus](Console& console, int row, int column, int game,
                                       const WheelGame& numbers) {
            console.color(kYellowOnBlack);
            console.put(row, column, "GAME#");
            console.color(kWhiteOnBlack);
            console.print(picture_text("###", static_cast<float>(game)) + " ", true);
            for (std::size_t i = 0; i < numbers.size(); ++i) {
              console.color(number_colours(drawn, bonus, numbers[i]));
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
  const BonusPositions bonus = bonus_positions_of_code(run.setup.bonus_code);
  const std::optional<Drawing> drawn = enter_drawing(run, bonus);
  if (!drawn) return;
  show_drawing(console, *drawn, bonus);
  show_summary(console, summarise_hits(checked.games(), *drawn, bonus), bonus);
  GameGrid grid(console, checked.system().games, check_grid_style(*drawn, bonus));
  if (!expand_wheel(checked.table, checked.bet.numbers, grid.sink())) return;
  static_cast<void>(continue_prompt(console));
}

}  // namespace quorvix
