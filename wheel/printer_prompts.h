// The printer prompt the bet screen's listing and CHECK FOR WINNERS share:
// "Make Sure Printer is On and Ready." at (12, 24) and "Press ANY Key to Begin
// Printing." at (14, 25) in the screen's text colours, "(Press ESC To EXIT)"
// for 6000 steps in its hint colours, and after the key 35 blanks from one
// column before each text; then the loading message, where the screen has one.
#pragma once

#include <optional>

#include "common/ui/printer_prompt.h"

namespace quorvix {

constexpr PrinterPrompt begin_printing_prompt(Colours texts, Colours hint,
                                              std::optional<LoadingMessage> loading = {}) {
  return {.ready = {.row = 12,
                    .column = 24,
                    .text = "Make Sure Printer is On and Ready.",
                    .colours = texts},
          .begin = {.row = 14,
                    .column = 25,
                    .text = "Press ANY Key to Begin Printing.",
                    .colours = texts},
          .hint = PromptHint{.colours = hint, .pause = 6000, .blanks = 22},
          .ready_blanks = {.top = 12, .bottom = 12, .column = 23, .width = 35},
          .begin_blanks = {.top = 14, .bottom = 14, .column = 24, .width = 35},
          .loading = loading};
}

}  // namespace quorvix
