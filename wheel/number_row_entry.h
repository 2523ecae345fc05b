// The typed entry of a row of different numbers, two cells each (YOUR OWN's
// numbers on the bet screen's "YOUR:" row, four columns apart; the winning
// and bonus numbers of CHECK YOUR BETS, six apart; the search numbers of
// CHECK FOR WINNERS): a digit, then a digit or Enter; 0, a number above N and
// a repeated number are refused with a timed message and the number is typed
// again from its first cell. ESC at either key leaves.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/console/console.h"
#include "common/ui/colours.h"

namespace quorvix {

struct EntryMessage {
  int column;
  std::string_view text;
  Colours colours;
  int blanks;  // written over the text after its pause
};

// Where the two blanks go after a refused number.
enum class RefusedCells {
  FromStoppedCell,  // from the cell the entry stopped at (YOUR OWN)
  BothCells,        // over the number's two cells (CHECK YOUR BETS)
};

struct NumberRowStyle {
  int row = 8;
  int first_column = 8;  // number k starts at first_column + spacing (k - 1)
  int spacing = 4;
  int background = colour::kWhite;
  int mark = colour::blinking(colour::kBlue);
  int echo = colour::kBlue;  // the keys as typed and the number shown
  // Keys the first cell takes besides the digits: "Xx" makes an entry of
  // value 0, refused as an invalid entry once its second key is typed.
  std::string_view first_cell_others{};
  // A bonus number may be 0 (none drawn); 0 is then never a repeat.
  bool zero_allowed = false;
  int message_row = 10;
  EntryMessage invalid{
      27, "INVALID ENTRY - TRY AGAIN!", {.fg = colour::kRed, .bg = colour::kWhite}, 28};
  EntryMessage exceeds{
      25, "CHOICE EXCEEDS PICK FROM NUMBER", {.fg = colour::kMagenta, .bg = colour::kWhite}, 32};
  EntryMessage duplicated{25, "DUPLICATED CHOICE -- TRY AGAIN!", kBlueOnWhite, 35};
  long message_pause = 3500;
  RefusedCells refused = RefusedCells::FromStoppedCell;
  // The colours of those blanks; the message's when not given.
  std::optional<Colours> refused_colours{};
};

// `count` different numbers from 1 to `highest` (0 too where the style
// allows it), in the order typed; a number equal to one of `taken` is a
// repeat as well. nullopt when the user pressed ESC.
std::optional<std::vector<int>> enter_number_row(Console& console, const NumberRowStyle& style,
                                                 int count, int highest,
                                                 std::span<const int> taken = {});

// How an entry that may be stopped ended.
struct NumberRowResult {
  enum class End {
    Typed,    // `numbers` holds the numbers
    Left,     // ESC
    Stopped,  // a stop key at the first cell of the first number
  };
  End end = End::Left;
  std::vector<int> numbers;
};

// enter_number_row, where a key of `stop_keys` typed as the first key of the
// first number (where it would be an invalid entry) ends the entry at once,
// after its echo: the caller fills the row itself (CHECK YOUR BETS' L, the
// latest drawing of the database).
NumberRowResult enter_number_row_or_stop(Console& console, const NumberRowStyle& style, int count,
                                         int highest, std::span<const int> taken,
                                         std::string_view stop_keys);

}  // namespace quorvix
