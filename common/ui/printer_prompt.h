// The printer prompt every printout asks before it prints: "Make Sure
// PRINTER is ON and READY.", "Press Any Key to Begin Printing." and the ESC
// hint, a key (ESC leaves), the texts blanked, " Loading Printer Memory
// now.... " and its pause. The printouts differ in colours, rows, wording,
// pauses and blanks; each states only what differs from the defaults, which
// are those of the printed charts' red screens:
//
//   constexpr PrinterPrompt kSpotTrendPrompt{
//       .hint = PromptHint{.colours = {15, 4}, .pause = 3500, .blanks = 20}};
//   constexpr PrinterPrompt kListingPrompt{
//       .hint = PromptHint{.blanks = 22, .blanked_after_key = true},
//       .ready_blanks = {.top = 11, .bottom = 11, .column = 24, .width = 35},
//       .begin_blanks = {.top = 13, .bottom = 13, .column = 25, .width = 35},
//       .loading = LoadingMessage{.text = {.row = 12, .column = 25,
//                                          .text = " Loading Printer Memory Now.... ",
//                                          .colours = {1, 15}}}};
//
// A prompt is part of a printout's look (PrintLook, print_job.h): the print
// job asks it, and the printing message ("Printing Spot Trend Chart") and the
// printout follow it there.
#pragma once

#include <optional>

#include "common/console/console.h"
#include "common/ui/screen_text.h"

namespace quorvix {

// The hint "(Press ESC To EXIT)" at row 22, column 32.
struct PromptHint {
  Colours colours{7, 4};
  long pause = 0;                  // after the hint is written; 0: none
  int blanks = 0;                  // blanks written over it; 0: it stays
  bool blanked_after_key = false;  // the blanks come after the key, not after the pause
};

struct LoadingMessage {
  ScreenText text{.row = 12, .column = 25, .text = " Loading Printer Memory now.... ", .colours = {1, 15}};
  long pause = 3500;
};

struct PrinterPrompt {
  bool beep_first = false;
  ScreenText ready{.row = 11, .column = 24, .text = "Make Sure PRINTER is ON and READY.", .colours = {15, 4}};
  ScreenText begin{.row = 13, .column = 25, .text = "Press Any Key to Begin Printing.", .colours = {15, 4}};
  std::optional<PromptHint> hint = PromptHint{};
  // Written over the two texts after the key, in `blanks_colours` or, when
  // those are not given, the colours current then (the hint's, else the texts').
  BlankBlock ready_blanks{.top = 11, .bottom = 11, .column = 24, .width = 34};
  BlankBlock begin_blanks{.top = 13, .bottom = 13, .column = 25, .width = 34};
  std::optional<Colours> blanks_colours{};
  std::optional<LoadingMessage> loading = LoadingMessage{};
};

// In this order: the beep (when first), the two texts, the hint, its pause and
// its blanks; a wait for a key; ESC returns false with the prompt still on the
// screen. Any other key: the hint's blanks (when after the key), the blanks
// over the texts, the loading message and its pause; returns true.
[[nodiscard]] bool ask_printer_ready(Console& console, const PrinterPrompt& prompt);

}  // namespace quorvix
