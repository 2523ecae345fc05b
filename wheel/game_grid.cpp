/*
 * Lays out games one at a time: each call of place() advances a counter and a row, and the column
 * follows from the counter. Position depends on how many games were placed, not on the game number
 * passed in, so one grid object must serve a whole system. The style supplies the prompt, the
 * heading and the painting.
 */
#include "wheel/game_grid.h"

#include "common/text/numtext.h"
#include "common/ui/colours.h"
#include "common/ui/paint.h"

namespace quorvix {
namespace {

using namespace colour;

constexpr int kRowsPerColumn = 12;
constexpr int kGamesPerPage = 3 * kRowsPerColumn;
constexpr int kLastPageBreak = 181;
constexpr int kFirstGridRow = 10;
// The starts are 27 apart and a bet game takes 26 columns (5 + 4 + 17), so one stays free between
// games and the third ends at column 80.
constexpr int kGridColumns[] = {1, 28, 55};

void paint_bet_game(Console& console, int row, int column, int game, const WheelGame& numbers) {
  console.color(kBlueOnWhite);
  console.put(row, column, "GAME#");
  console.color(kBlackOnWhite);
  console.print(picture_text("###", static_cast<float>(game)) + " ", true);
  console.color(kRedOnWhite);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) console.print(" ", true);
    console.print(picture_text("##", static_cast<float>(numbers[i])), true);
  }
}

}  // namespace

GridStyle bet_grid_style() {
  return {.page_prompt = {.row = 22,
                          .column = 23,
                          .text = " Press ANY Key For ADDITIONAL Games ",
                          .colours = {.fg = kBrightWhite, .bg = kGreen}},
          .page_blanks = {.fg = kWhite, .bg = kWhite},
          .heading = {.row = 9,
                      .column = 29,
                      .text = " SYSTEM BET SELECTIONS: ",
                      .colours = {.fg = kBrightWhite, .bg = kBrown}},
          .paint_game = paint_bet_game};
}

GameGrid::GameGrid(Console& console, int game_count, GridStyle style)
    : console_(console), game_count_(game_count), style_(std::move(style)) {}

int GameGrid::column_of(int counter) const {
  if (game_count_ <= kRowsPerColumn) return kGridColumns[1];
  // Game 13 gives 12 / 12 = 1, column 28; game 37 gives 3 % 3 = 0, column 1 again.
  return kGridColumns[((counter - 1) / kRowsPerColumn) % 3];
}

bool GameGrid::page_break() {
  show_text(console_, style_.page_prompt);
  if (is_esc(console_.wait_key())) return false;
  console_.color(style_.page_blanks);
  blank_rows(console_, kFirstGridRow, 22, 1, 80);
  return true;
}

bool GameGrid::place(int game, const WheelGame& numbers) {
  ++counter_;
  const int column = column_of(counter_);
  // Happens once, at the first game: a system of 11 then fills row_ 2 to 12 and never wraps.
  if (game_count_ < kRowsPerColumn && !row_bumped_) {
    ++row_;
    row_bumped_ = true;
  }
  if (++row_ == kRowsPerColumn + 1) row_ = 1;
  const bool new_page =
      counter_ > kGamesPerPage && counter_ <= kLastPageBreak && (counter_ - 1) % kGamesPerPage == 0;
  if (new_page && !page_break()) return false;
  show_text(console_, style_.heading);
  style_.paint_game(console_, row_ + kFirstGridRow - 1, column, game, numbers);
  return true;
}

}  // namespace quorvix
