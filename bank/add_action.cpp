#include "bank/add_action.h"

#include <algorithm>
#include <optional>
#include <string>

#include "bank/added_list.h"
#include "bank/answer.h"
#include "bank/date_entry.h"
#include "bank/existing_date.h"
#include "bank/number_entry.h"
#include "bank/record_view.h"
#include "common/game/game_rules.h"
#include "common/ui/colours.h"
#include "common/ui/title_frame.h"

namespace quorvix {
namespace {

using namespace colour;

// Every colour of this screen is on blue (border blue) unless it says otherwise.
constexpr int kBorder = kBlue;
constexpr Colours kFrame = kYellowOnBlue;
constexpr Colours kTitle = kBrightWhiteOnBlue;
constexpr Colours kAnotherQuestion{.fg = kLightGreen, .bg = kBlue};

// Cursor, echo and error message in the field's usual colours; ESC leaves.
constexpr DateFieldStyle kDateStyle{.row = 7, .error_row = 8, .background = kBlue};

// The list of added drawings shows the bonus positions of the code only when
// the bonus flag reads yes.
BonusPositions listed_bonus_positions(const GameSetup& setup) {
  return bonus_flag_yes(setup) ? bonus_positions_of_code(setup.bonus_code) : BonusPositions{};
}

class AddAction {
 public:
  explicit AddAction(const BankRun& bank)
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
      if (is_letter_key(confirm, 'x')) return;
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
    draw_action_frame(console_, kFrame, kBorder);
    console_.color(kTitle);
    console_.put(3, 27, "ADD WINNING LOTTERY NUMBERS");
    console_.put(5, 9, "ENTER DATE AND NUMBERS");
    show_exit_hint(console_);
  }

  void prompt_date() {
    draw_date_prompt(console_, 7, kFrame, kDateLabel, kFrame);
  }

  Key ask_correct() {
    console_.color(kTitle);
    console_.put(18, 4, "Is This Entry CORRECT (Y/N)?");
    return answer_key(console_, {.row = 18,
                                 .column = 33,
                                 .mark = blinking(kBrightWhite),
                                 .echo = kTitle.fg,
                                 .pause = 1000});
  }

  bool ask_another() {
    console_.color(kAnotherQuestion);
    console_.put(21, 16, "Do You Want To ADD Another WINNING Number (Y/N)?");
    Key another = answer_key(console_, {.row = 21,
                                        .column = 65,
                                        .mark = blinking(kLightGreen),
                                        .echo = kAnotherQuestion.fg,
                                        .pause = 1000});
    console_.blanks(21, 16, 52);
    return is_yes(another);
  }

  // Empties the date and number fields for the next drawing; the labels stay.
  void clear_entry_fields() {
    console_.blanks(18, 4, 37);
    console_.color(kFrame);
    console_.put(7, 28, "{  /  /  }");
    for (int position = 1; position <= 8; ++position) {
      console_.blanks(number_field_row(EntryMode::Add, position), 32, 2);
    }
    list_.wrap_if_full();
  }

  // The header a rewrite writes: the recorded drawings of setup.zyn until
  // this visit has stored a drawing, then the count it holds.
  GameSetup header() const {
    GameSetup header = bank_.setup;
    header.drawings = stored_count_.value_or(bank_.setup.drawings);
    return header;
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

  const BankRun& bank_;
  Console& console_;
  AddedList list_;
  // The drawings of the database once this visit has stored one.
  std::optional<int> stored_count_;
};

}  // namespace

void run_add_action(const BankRun& bank) { AddAction(bank).run(); }

}  // namespace quorvix
