#include "bank/update_action.h"

#include <optional>
#include <string>

#include "bank/answer.h"
#include "bank/date_pass.h"
#include "bank/date_entry.h"
#include "bank/game_rules.h"
#include "bank/number_entry.h"
#include "bank/record_view.h"

namespace quorvix {
namespace {

constexpr DateFieldStyle kSearchDateStyle{7, 8, 3, 31, 15, 12, true, false};
// The new date of a drawing: ESC is a wrong key; "X" as its last digit
// abandons the change of the drawing.
constexpr DateFieldStyle kNewDateStyle{10, 11, 3, 31, 15, 12, false, true};

class UpdateAction {
 public:
  explicit UpdateAction(const BankContext& bank) : bank_(bank), console_(bank.console) {}

  // One round of the action: true when the user wants it to start anew.
  bool run() {
    draw_screen();
    std::optional<std::string> search = enter_search_date();
    if (!search) return false;
    const bool found = offer_drawings_of(bank_, bank_.setup, *search,
                                         [this](const Drawing& drawing) { return visit(drawing); });
    if (is_yes(other_dates_)) return true;  // another date wanted
    if (found) return false;
    return ask_other_dates_after_no_match();
  }

 private:
  void draw_screen() {
    draw_action_frame(console_, {4, 3}, 3);
    console_.color(1, 3);
    console_.put(3, 26, "UPDATE/CHANGE LOTTERY NUMBERS");
    console_.put(5, 7, "ENTER DATE FOR UPDATE/CHANGE");
  }

  // The search date; none when the user leaves with ESC.
  std::optional<std::string> enter_search_date() {
    return ask_drawing_date(console_, kSearchDateStyle, [this] {
      draw_date_prompt(console_, 7, {1, 3}, kDateLabel, {4, 3});
      show_exit_hint(console_);
    });
  }

  RewriteDecision visit(const Drawing& drawing) {
    if (!offers_more()) return RewriteDecision::keep();
    RewriteDecision decision = edit(drawing);
    ask_other_dates();
    return decision;
  }

  // The dialogue for one drawing of the search date.
  RewriteDecision edit(const Drawing& saved) {
    Drawing current = saved;
    bool edited = false;
    for (;;) {
      current = show(current);
      if (edited) return ask_save() ? saved_change(current) : no_change();
      if (!ask(9, 44, "UPDATE/CHANGE THIS DATE (Y/N)? ", 75, 34)) return no_change();
      std::optional<std::string> date = enter_new_date();
      if (!date) return no_change();
      current.date = *date;
      if (!ask(10, 41, "UPDATE/CHANGE NUMBERS DRAWN (Y/N)?", 76, 39)) {
        edited = true;
        continue;
      }
      EntryNumbers numbers = enter_winning_numbers(console_, bank_.setup, EntryMode::Update);
      current = with_numbers(current, numbers);
      if (ask_correct()) {
        edited = true;
        continue;
      }
      // Not correct: the drawing is shown again as read, and the user can
      // enter the change anew or leave the drawing unchanged.
      clear_change_fields();
      current = saved;
    }
  }

  // Shows the drawing in the record box; returns it with 0 in the bonus
  // positions the bonus code does not provide.
  Drawing show(const Drawing& drawing) {
    console_.color(4, 3);
    console_.put(5, 46, "UPDATE/CHANGE FILE RECORD");
    // This screen shows and keeps the bonus positions by the bonus code alone.
    return show_in_record_box(console_, drawing, {10, 1}, positions_of_code(bank_.setup, true));
  }

  // A yes/no question in 4 on 3; the question is blanked after the answer.
  bool ask(int row, int column, const char* question, int answer_column, int blank_width) {
    console_.color(4, 3);
    console_.put(row, column, question);
    Key answer = answer_key(console_, {row, answer_column, 20, 4, 750});
    console_.blanks(row, column, blank_width);
    return is_yes(answer);
  }

  // The new date; none when the user abandons it with "X".
  std::optional<std::string> enter_new_date() {
    std::optional<std::string> date = ask_drawing_date(console_, kNewDateStyle, [this] {
      draw_date_prompt(console_, 10, {4, 3}, "Enter NEW Drawing Date:", {1, 10});
    });
    if (!date) {
      console_.color(4, 3);
      console_.put(10, 28, "{  /  /  }");
    }
    return date;
  }

  bool ask_correct() {
    console_.color(10, 1);
    console_.put(21, 3, "Is This Entry CORRECT (Y/N)? ");
    Key answer = answer_key(console_, {21, 32, 26, 10, 750});
    console_.color(1, 3);
    console_.blanks(21, 3, 34);
    return is_yes(answer);
  }

  void clear_change_fields() {
    console_.color(1, 3);
    console_.put(7, 28, "{  /  /  }");
    console_.color(4, 3);
    console_.put(10, 28, "{  /  /  }");
    for (int position = 1; position <= 6; ++position) {
      console_.blanks(number_field_row(EntryMode::Update, position), 32, 2);
    }
    console_.color(1, 1);
    console_.blanks(7, 42, 33);
  }

  bool ask_save() {
    console_.color(4, 3);
    console_.put(12, 42, "Do You Want to SAVE Changes (Y/N)?");
    return is_yes(answer_key(console_, {12, 77, 20, 4, 750}));
  }

  RewriteDecision saved_change(const Drawing& current) {
    console_.color(4, 3);
    console_.put(10, 42, "OK, Changes Have Been Saved.... ");
    return RewriteDecision::change(current);
  }

  // The drawing is written back exactly as it was read.
  RewriteDecision no_change() {
    console_.color(4, 3);
    console_.put(10, 42, "Ok, NO changes have been made..... ");
    console_.pause(3500);
    return RewriteDecision::keep();
  }

  // Further drawings of the search date are offered until the user answers
  // yes (another date: the action starts anew) or no at "Any Other Dates".
  bool offers_more() const { return !is_yes(other_dates_) && !is_no(other_dates_); }

  void ask_other_dates() {
    console_.color(4, 3);
    console_.blanks(12, 40, 40);
    console_.put(12, 42, "UPDATE/CHANGE Any Other Dates (Y/N)?");
    other_dates_ = answer_key(console_, {12, 79, 20, 4, 750});
  }

  bool ask_other_dates_after_no_match() {
    console_.color(4, 3);
    console_.beep();
    console_.put(12, 23, "NO MATCHING DATE FOUND IN DATA BASE!");
    console_.pause(3500);
    console_.color(1, 3);
    console_.put(14, 23, "UPDATE/CHANGE Any Other Dates (Y/N)?");
    return is_yes(answer_key(console_, {14, 60, 20, 4, 750}));
  }

  const BankContext& bank_;
  Console& console_;
  Key other_dates_;  // the last answer at "Any Other Dates"
};

}  // namespace

void run_update_action(const BankContext& bank) { run_rounds<UpdateAction>(bank); }

}  // namespace quorvix
