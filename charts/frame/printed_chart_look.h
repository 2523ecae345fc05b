// What the two chart programs that print (ZYNNEW5, the number occurrence
// chart, and ZYNSTAT3, the repeating sets chart) share of their screens. Both
// start on the red chart screen the analysis menu leaves (the chart's title
// in its box) and write their dialogue over it: every colour goes with a red
// border but the loading message's brown one. The bonus question, the printer
// prompt, the printing message, the printer-not-ready screen and the screen
// of a file they cannot use are the same but for their texts and a colour.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "charts/frame/chart_run.h"
#include "common/text/brand.h"
#include "common/ui/colours.h"
#include "common/ui/printer_prompt.h"
#include "common/ui/printer_trap.h"
#include "common/ui/screen_text.h"

namespace quorvix {

// The bonus question at row 12, as the analysis menu's charts ask it (not
// asked for a game without bonus numbers), then its row blanked in bright
// white on red: the chart bonus code, or nullopt for ESC.
std::optional<std::string> ask_printed_chart_bonus(Console& console,
                                                   std::string_view game_bonus_code);

// The printer prompt with the chart's ESC hint, then " Loading Printer
// Memory now.... " on a brown border for 3500 steps.
constexpr PrinterPrompt printed_chart_prompt(PromptHint hint) {
  return {.hint = hint,
          .loading = LoadingMessage{.text = {.row = 12,
                                             .column = 25,
                                             .text = " Loading Printer Memory now.... ",
                                             .colours = kBlueOnBrightWhite,
                                             .border = colour::kBrown}}};
}

// The printing message at (12, 24) in blinking red on bright white.
constexpr ScreenText printed_chart_printing(std::string_view text) {
  return {.row = 12,
          .column = 24,
          .text = text,
          .colours = {.fg = colour::blinking(colour::kRed), .bg = colour::kBrightWhite},
          .border = colour::kRed};
}

// The printer-not-ready screen: a blue-on-red bar of 40 blanks at (12, 20),
// " Printer Is Not Ready. " in `message` colours and the key's line in red on white.
constexpr PrinterNotReadyStyle printed_chart_not_ready(Colours message) {
  return {
      .bar = {.colours = {.fg = colour::kBlue, .bg = colour::kRed},
              .border = colour::kRed,
              .blanks = {.top = 12, .bottom = 12, .column = 20, .width = 40}},
      .message = {.row = 12, .column = 29, .text = " Printer Is Not Ready. ", .colours = message},
      .prompt = {.row = 14,
                 .column = 26,
                 .text = " Press Any Key To Continue....",
                 .colours = kRedOnWhite}};
}

// A file the chart cannot use is shown on the chart screen itself.
constexpr ChartLook printed_chart_error_look(std::string_view title, int title_column) {
  return {.screen = kYellowOnRed,
          .border = colour::kRed,
          .title = title,
          .title_column = title_column,
          .title_colours = kLightCyanOnRed,
          .product_title_column = 18,
          .message = kBlueOnWhite,
          .notice = kScreenNotice,
          .notice_column = 23,
          .product_title_colours = kYellowOnRed};
}

}  // namespace quorvix
