#include "bank/add_action.h"

#include <algorithm>
#include <optional>
#include <string>

#include "bank/added_list.h"
#include "bank/answer.h"
#include "bank/date_entry.h"
#include "bank/existing_date.h"
#include "bank/game_rules.h"
#include "bank/number_entry.h"
#include "bank/record_view.h"

namespace quorvix {
namespace {

constexpr DateFieldStyle kDateStyle{7, 8, 1, 31, 15, 12, true, false};

class AddAction {
 public:
  explicit AddAction(const BankContext& bank)
      : bank_(bank), console_(bank.console), list_(console_, listed_bonus_positions(bank.setup)) {}

  void run() {
    draw_title();
    for (;;) {
      std::optional<std::string> date =
          ask_drawing_date(console_, kDateStyle, [this] { prompt_date(); });
      if (!date) return;
      ExistingDate existing = check_existing_date(bank_, header(), *date);
      if (existing.exists && !existing.replace) {
        if (existing.another_date) continue;
        return;
      }
      EntryNumbers numbers = enter_winning_numbers(console_, bank_.setup, EntryMode::Add);
      Drawing drawing = with_numbers(Drawing{*date}, numbers);
      Key confirm = ask_correct();
      if (is_x(confirm)) return;
      if (!is_yes(confirm)) {
        clear_entry_fields();
        continue;
      }
      store(drawing, existing.replace);
      list_.add(drawing, existing.replace, *stored_count_);
      if (!ask_another()) {
        console_.cls();
        return;
      }
      clear_entry_fields();
    }
  }

 private:
  void draw_title() {
    draw_action_frame(console_, {14, 1}, 1);
    console_.color(15, 1);
    console_.put(3, 27, "ADD WINNING LOTTERY NUMBERS");
    console_.put(5, 9, "ENTER DATE AND NUMBERS");
    show_exit_hint(console_);
  }

  void prompt_date() {
    draw_date_prompt(console_, 7, {14, 1}, kDateLabel, {14, 1});
  }

  Key ask_correct() {
    console_.color(15, 1);
    console_.put(18, 4, "Is This Entry CORRECT (Y/N)?");
    return answer_key(console_, {18, 33, 31, 15, 1000});
  }

  bool ask_another() {
    console_.color(10, 1);
    console_.put(21, 16, "Do You Want To ADD Another WINNING Number (Y/N)?");
    Key another = answer_key(console_, {21, 65, 26, 10, 1000});
    console_.blanks(21, 16, 52);
    return is_yes(another);
  }

  // Empties the date and number fields for the next drawing; the labels stay.
  void clear_entry_fields() {
    console_.blanks(18, 4, 37);
    console_.color(14, 1);
    console_.put(7, 28, "{  /  /  }");
    for (int position = 1; position <= 8; ++position) {
      console_.blanks(number_field_row(EntryMode::Add, position), 32, 2);
    }
    list_.wrap_if_full();
  }

  // The header a rewrite writes: the recorded drawings of setup.zyn until
  // this visit has stored a drawing, then the count it holds.
  GameSetup header() const {
    return rewrite_header(bank_.setup, stored_count_.value_or(bank_.setup.drawings));
  }

  // A new date is appended. A drawing replacing the first one of its date is
  // stored in one atomic rewrite that drops the old drawing and puts the new
  // one at the end of the file.
  void store(const Drawing& drawing, bool replacing) {
    DrawingDatabase database = bank_.database();
    if (replacing) {
      GameSetup new_header = header();
      std::vector<Drawing> drawings = database.read_all().drawings;
      auto old = std::find_if(drawings.begin(), drawings.end(),
                              [&](const Drawing& d) { return d.date == drawing.date; });
      if (old != drawings.end()) drawings.erase(old);
      drawings.push_back(drawing);
      database.write_all(new_header, drawings);
      stored_count_ = static_cast<int>(drawings.size());
    } else {
      const int count = database.count().count;
      database.append(drawing);
      stored_count_ = count + 1;
    }
  }

  const BankContext& bank_;
  Console& console_;
  AddedList list_;
  // The drawings of the database once this visit has stored one.
  std::optional<int> stored_count_;
};

}  // namespace

void run_add_action(const BankContext& bank) { AddAction(bank).run(); }

}  // namespace quorvix
