/*
 * Shows the printer prompt and turns the key that answers it into a go-ahead or a refusal for the
 * caller.
 */
#include "common/ui/printer_prompt.h"

namespace quorvix {

namespace {

constexpr int kHintRow = 22;
constexpr int kHintColumn = 32;
constexpr std::string_view kHint = "(Press ESC To EXIT)";

}  // namespace

bool ask_printer_ready(Console& console, const PrinterPrompt& prompt) {
  if (prompt.beep_first) console.beep();
  show_text(console, prompt.ready);
  show_text(console, prompt.begin);
  const std::optional<PromptHint>& hint = prompt.hint;
  if (hint) {
    console.color(hint->colours);
    console.put(kHintRow, kHintColumn, kHint);
    if (hint->pause > 0) console.pause(hint->pause);
    // The blanks start at the hint's own column and the hint is 19 characters long, so 20 blanks
    // clear columns 32 to 51, while a count under 19 would leave its tail standing.
    if (hint->blanks > 0 && !hint->blanked_after_key) {
      console.blanks(kHintRow, kHintColumn, hint->blanks);
    }
  }
  if (is_esc(console.wait_key())) return false;
  if (hint && hint->blanks > 0 && hint->blanked_after_key) {
    console.blanks(kHintRow, kHintColumn, hint->blanks);
  }
  if (prompt.blanks_colours) console.color(*prompt.blanks_colours);
  show_blanks(console, prompt.ready_blanks);
  show_blanks(console, prompt.begin_blanks);
  if (prompt.loading) {
    show_text(console, prompt.loading->text);
    console.pause(prompt.loading->pause);
  }
  return true;
}

}  // namespace quorvix
