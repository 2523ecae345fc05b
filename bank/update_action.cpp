#include "bank/update_action.h"

#include <optional>
#include <string>

#include "bank/answer.h"
#include "bank/date_entry.h"
#include "bank/date_pass.h"
#include "bank/number_entry.h"
#include "bank/record_view.h"
#include "common/game/game_rules.h"
#include "common/ui/colours.h"
#include "common/ui/title_frame.h"

namespace quorvix {
namespace {

using namespace colour;

// Every colour of this screen is on cyan (border cyan) unless it says otherwise.
constexpr int kBorder = kCyan;
constexpr Colours kText{.fg = kRed, .bg = kCyan};
constexpr Colours kTitle{.fg = kBlue, .bg = kCyan};
constexpr Colours kNewDateLabel{.fg = kBlue, .bg = kLightGreen};
constexpr Colours kRecordBox{.fg = kLightGreen, .bg = kBlue};
constexpr Colours kCorrectQuestion{.fg = kLightGreen, .bg = kBlue};
constexpr int kAnswerMark = blinking(kRed);

// Both date fields have the usual cursor, echo and error colours. The search
// date finds a drawing by any date a database may hold; the new date must be
// in the calendar.
constexpr DateFieldStyle kSearchDateStyle{
    .row = 7, .error_row = 8, .background = kCyan, .finds_stored = true};
// The new date of a drawing: ESC is a wrong key; "X" as its last digit
// abandons the change of the drawing.
constexpr DateFieldStyle kNewDateStyle{.row = 10,
                                       .error_row = 11,
                                       .background = kCyan,
                                       .escape_leaves = false,
                                       .x_abandons_last = true};

class UpdateAction {
 public:
  explicit UpdateAction(const BankRun& bank) : bank_(bank), console_(bank.console) {}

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
    draw_action_frame(console_, kText, kBorder);
    console_.color(kTitle);
    console_.put(3, 26, "UPDATE/CHANGE LOTTERY NUMBERS");
    console_.put(5, 7, "ENTER DATE FOR UPDATE/CHANGE");
  }

  // The search date; none when the user leaves with ESC.
  std::optional<std::string> enter_search_date() {
    return ask_drawing_date(console_, kSearchDateStyle, [this] {
      draw_date_prompt(console_, 7, kTitle, kDateLabel, kText);
      show_exit_hint(console_);
    });
  }

  RewriteDecision visit(const Drawing& drawing) {
    if (!offers_more()) return RewriteDecision::keep();
    if (offered_before_) clear_previous_outcome();
    offered_before_ = true;
    RewriteDecision decision = edit(drawing);
    ask_other_dates();
    return decision;
  }

  // The outcome and the other-dates question of the drawing offered before
  // leave the screen when the next drawing of the date is offered.
  void clear_previous_outcome() {
    console_.color(kText);
    console_.blanks(10, 41, 39);
    console_.blanks(12, 40, 40);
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
    console_.color(kText);
    console_.put(5, 46, "UPDATE/CHANGE FILE RECORD");
    // This screen shows and keeps the bonus positions by the bonus code alone.
    return show_in_record_box(console_, drawing, kRecordBox,
                              bonus_positions_of_code(bank_.setup.bonus_code));
  }

  // A yes/no question; the question is blanked after the answer.
  bool ask(int row, int column, const char* question, int answer_column, int blank_width) {
    console_.color(kText);
    console_.put(row, column, question);
    Key answer = answer_key(console_, {.row = row,
                                       .column = answer_column,
                                       .mark = kAnswerMark,
                                       .echo = kText.fg,
                                       .pause = 750});
    console_.blanks(row, column, blank_width);
    return is_yes(answer);
  }

  // The new date; none when the user abandons it with "X".
  std::optional<std::string> enter_new_date() {
    std::optional<std::string> date = ask_drawing_date(console_, kNewDateStyle, [this] {
      draw_date_prompt(console_, 10, kText, "Enter NEW Drawing Date:", kNewDateLabel);
    });
    if (!date) {
      console_.color(kText);
      console_.put(10, 28, "{  /  /  }");
    }
    return date;
  }

  bool ask_correct() {
    console_.color(kCorrectQuestion);
    console_.put(21, 3, "Is This Entry CORRECT (Y/N)? ");
    Key answer = answer_key(console_, {.row = 21,
                                       .column = 32,
                                       .mark = blinking(kLightGreen),
                                       .echo = kCorrectQuestion.fg,
                                       .pause = 750});
    console_.color(kTitle);
    console_.blanks(21, 3, 34);
    return is_yes(answer);
  }

  // The fields of a refused entry are emptied: both dates and every number
  // position, the bonus numbers with the main numbers.
  void clear_change_fields() {
    console_.color(kTitle);
    console_.put(7, 28, "{  /  /  }");
    console_.color(kText);
    console_.put(10, 28, "{  /  /  }");
    for (int position = 1; position <= 8; ++position) {
      console_.blanks(number_field_row(EntryMode::Update, position), 32, 2);
    }
    console_.color(kBlueOnBlue);
    console_.blanks(7, 42, 33);
  }

  bool ask_save() {
    console_.color(kText);
    console_.put(12, 42, "Do You Want to SAVE Changes (Y/N)?");
    return is_yes(answer_key(
        console_, {.row = 12, .column = 77, .mark = kAnswerMark, .echo = kText.fg, .pause = 750}));
  }

  RewriteDecision saved_change(const Drawing& current) {
    console_.color(kText);
    console_.put(10, 42, "OK, Changes Have Been Saved.... ");
    return RewriteDecision::change(current);
  }

  // The drawing is written back exactly as it was read.
  RewriteDecision no_change() {
    console_.color(kText);
    console_.put(10, 42, "Ok, NO changes have been made..... ");
    console_.pause(3500);
    return RewriteDecision::keep();
  }

  // Further drawings of the search date are offered until the user answers
  // yes (another date: the action starts anew) or no at "Any Other Dates".
  bool offers_more() const { return !is_yes(other_dates_) && !is_no(other_dates_); }

  void ask_other_dates() {
    console_.color(kText);
    console_.blanks(12, 40, 40);
    console_.put(12, 42, "UPDATE/CHANGE Any Other Dates (Y/N)?");
    other_dates_ = answer_key(
        console_, {.row = 12, .column = 79, .mark = kAnswerMark, .echo = kText.fg, .pause = 750});
  }

  bool ask_other_dates_after_no_match() {
    console_.color(kText);
    console_.beep();
    console_.put(12, 23, "NO MATCHING DATE FOUND IN DATA BASE!");
    console_.pause(3500);
    console_.color(kTitle);
    console_.put(14, 23, "UPDATE/CHANGE Any Other Dates (Y/N)?");
    return is_yes(answer_key(
        console_, {.row = 14, .column = 60, .mark = kAnswerMark, .echo = kText.fg, .pause = 750}));
  }

  const BankRun& bank_;
  Console& console_;
  Key other_dates_;             // the last answer at "Any Other Dates"
  bool offered_before_ = false;  // a drawing of the date was offered in this pass
};

}  // namespace

void run_update_action(const BankRun& bank) { run_rounds<UpdateAction>(bank); }

}  // namespace quorvix
