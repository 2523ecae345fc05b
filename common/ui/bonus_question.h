// The question a chart asks before it counts bonus numbers, " Include BONUS
// NUMBER in Chart (Y/N)?   ", answered in a single-key field: Y or y counts
// them, any other key leaves them out of this chart, ESC leaves the dialogue.
// A game without bonus numbers (bonus code "0") is not asked. The defaults
// are the chart programs' (row 12 on their red screens); a search states
// what differs:
//
//   const std::optional<std::string> code = ask_chart_bonus(console, setup.bonus_code);
//   if (!code) return Step::Menu;  // ESC
//
//   constexpr BonusQuestion kSearch{
//       .question = {.row = 12, .column = 21,
//                    .text = " Include BONUS NUMBER in Search (Y/N)?   ",
//                    .colours = kBlueOnWhite},
//       .mark_column = 60,
//       .keys = {.mark = colour::blinking(colour::kRed), .echo = colour::kRed}};
//   ask_chart_bonus(console, setup.bonus_code, kSearch);
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/console/console.h"
#include "common/ui/colours.h"
#include "common/ui/fields.h"
#include "common/ui/screen_text.h"

namespace quorvix {

struct BonusQuestion {
  ScreenText question{.row = 12,
                      .column = 21,
                      .text = " Include BONUS NUMBER in Chart (Y/N)?   ",
                      .colours = kBlueOnWhite};
  // The answer field, on the question's row; its background is the question's.
  int mark_column = 59;
  SingleKeyStyle keys{.mark = colour::blinking(colour::kBlue), .echo = colour::kBlue};
  long pause = 4000;  // after the key is echoed
};

// The chart bonus code: the game's bonus code "0" as it is, without asking;
// otherwise the question, and the game's code for Y or y or kBonusLeftOut
// ("3") for any other key; nullopt for ESC (nothing echoed, no pause).
std::optional<std::string> ask_chart_bonus(Console& console, std::string_view game_bonus_code,
                                           const BonusQuestion& question = {});

}  // namespace quorvix
