/*
 * Asks, while a database pass is under way, what to do about a date that already has a drawing,
 * and reports the answers as flags. check_existing_date starts the pass through offer_drawings_of,
 * and its callback opens the dialogue on the first match.
 */
#include "bank/existing_date.h"

#include "bank/answer.h"
#include "bank/date_pass.h"
#include "common/ui/colours.h"

namespace quorvix {
namespace {

using namespace colour;

constexpr Colours kQuestion{.fg = kYellow, .bg = kBlue};
constexpr Colours kUnchanged{.fg = kLightGreen, .bg = kBlue};

// The dialogue on the first drawing of the date.
ExistingDate ask_about_existing(Console& console) {
  ExistingDate result;
  result.exists = true;
  console.color(kQuestion);
  console.beep();
  console.put(21, 14, "This DATE Already Exists....");
  console.pause(3500);
  console.put(21, 43, ".....OVERRIDE DATE (Y/N)?");
  Key replace = answer_key(console, {.row = 21,
                                     .column = 69,
                                     .mark = blinking(kYellow),
                                     .echo = kQuestion.fg,
                                     .pause = 1500});
  // Clears columns 13 to 73, which covers both halves of the question and the key echoed in column
  // 69, before the row is used again.
  console.blanks(21, 13, 61);
  if (is_yes(replace)) {
    result.replace = true;
    return result;
  }
  console.color(kUnchanged);
  console.beep();
  console.put(21, 10, "Ok, DATE Remains Unchanged.....");
  console.put(21, 42, ".....Enter ANOTHER DATE (Y/N)?");
  Key another = answer_key(
      console, {.row = 21, .column = 73, .mark = blinking(kLightGreen), .echo = kUnchanged.fg});
  // The pause belongs to a yes only, so it is not part of the answer field above. After a no, the
  // row stays as it is and only exists is set.
  if (is_yes(another)) {
    result.another_date = true;
    console.pause(1500);
    console.blanks(21, 10, 66);
  }
  return result;
}

}  // namespace

ExistingDate check_existing_date(const BankRun& bank, const GameSetup& header,
                                 const std::string& date) {
  ExistingDate result;
  offer_drawings_of(bank, header, date, [&](const Drawing&) {
    // The dialogue sets exists, so further drawings of the same date pass without a second
    // question.
    if (!result.exists) result = ask_about_existing(bank.console);
    return RewriteDecision::keep();
  });
  return result;
}

}  // namespace quorvix
