#include "bank/delete_action.h"

#include <optional>
#include <string>

#include "bank/answer.h"
#include "bank/date_entry.h"
#include "bank/date_pass.h"
#include "bank/record_view.h"
#include "common/game/game_rules.h"
#include "common/ui/colours.h"
#include "common/ui/title_frame.h"

namespace quorvix {
namespace {

using namespace colour;

// Every colour of this screen is on red (border red) unless it says otherwise.
constexpr int kBorder = kRed;
constexpr Colours kText = kYellowOnRed;
constexpr Colours kLabel = kBrightWhiteOnRed;
constexpr Colours kHint = kLightCyanOnRed;
constexpr Colours kRecordBox{.fg = kLightGreen, .bg = kLightBlue};
constexpr int kAnswerMark = blinking(kYellow);

constexpr DateFieldStyle kDateStyle{.row = 7,
                                    .error_row = 8,
                                    .background = kRed,
                                    .cursor = blinking(kLightCyan),
                                    .echo = kLightCyan,
                                    .error = kYellow,
                                    .escape_leaves = true,
                                    .finds_stored = true};

// A yes/no answer of this screen at (row, column), held for `pause` steps.
AnswerField answer_at(int row, int column, long pause) {
  return {.row = row, .column = column, .mark = kAnswerMark, .echo = kText.fg, .pause = pause};
}

class DeleteAction {
 public:
  explicit DeleteAction(const BankRun& bank) : bank_(bank), console_(bank.console) {}

  // One round of the action: true when the user wants it to start anew.
  bool run() {
    draw_screen();
    std::optional<std::string> search = enter_search_date();
    if (!search) return false;
    if (offer_drawings_of(bank_, bank_.setup, *search,
                          [this](const Drawing& drawing) { return visit(drawing); })) {
      return is_yes(more_);
    }
    console_.color(kText);
    console_.put(12, 25, "NO DATE MATCH FOUND IN DATA BASE....");
    console_.beep();
    console_.put(14, 20, "Do You Want To Make Any OTHER DELETIONS (Y/N)?");
    return is_yes(answer_key(console_, answer_at(14, 67, 1500)));
  }

 private:
  void draw_screen() {
    draw_action_frame(console_, kText, kBorder);
    console_.color(kText);
    console_.put(3, 29, "DELETE LOTTERY NUMBERS");
  }

  // The date to delete; none when the user leaves with ESC.
  std::optional<std::string> enter_search_date() {
    return ask_drawing_date(console_, kDateStyle, [this] {
      console_.color(kText);
      show_exit_hint(console_);
      draw_date_prompt(console_, 7, kText, kDateLabel, kLabel);
      console_.color(kHint);
      console_.put(7, 44, "<------  Enter DATE To Be DELETED");
    });
  }

  RewriteDecision visit(const Drawing& drawing) {
    RewriteDecision decision = ask_delete(show(drawing));
    console_.put(12, 16, "Do You Want To Make Any OTHER DELETIONS (Y/N)?");
    more_ = answer_key(console_, answer_at(12, 63, 1500));
    return decision;
  }

  // Shows the drawing in the record box; returns it with 0 in the bonus
  // positions the game does not have.
  Drawing show(const Drawing& drawing) {
    console_.color(kText);
    console_.blanks(7, 44, 34);
    console_.put(5, 48, "FILE RECORD TO DELETE:");
    return show_in_record_box(console_, drawing, kRecordBox, game_bonus_positions(bank_.setup));
  }

  RewriteDecision ask_delete(const Drawing& current) {
    console_.color(kText);
    console_.put(12, 16, "Do You Want To DELETE This LOTTERY RECORD (Y/N)?");
    const bool delete_it = is_yes(answer_key(console_, answer_at(12, 65, 750)));
    console_.put(14, 24, delete_it ? "Ok, Record has been DELETED..... "
                                   : "Ok, NO DELETION has been made..... ");
    console_.pause(3500);
    console_.blanks(12, 16, 50);
    console_.blanks(14, 22, 39);
    return delete_it ? RewriteDecision::drop() : RewriteDecision::change(current);
  }

  const BankRun& bank_;
  Console& console_;
  Key more_;  // the last answer at "Any OTHER DELETIONS"
};

}  // namespace

void run_delete_action(const BankRun& bank) { run_rounds<DeleteAction>(bank); }

}  // namespace quorvix
