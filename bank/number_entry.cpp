#include "bank/number_entry.h"

#include <algorithm>
#include <string>

#include "bank/answer.h"
#include "bank/digit_keys.h"
#include "bank/game_rules.h"
#include "common/text/numtext.h"
#include "common/ui/messages.h"

namespace quorvix {
namespace {

// The rows and colours of one mode; every colour is on `background` unless a
// pair is given.
struct NumberEntryStyle {
  int row_base;  // the field row of position k is row_base + k
  int error_row;
  int background;
  int on_entry;
  Colours label;
  Colours bonus_label;
  int braces;
  int cursor;
  int echo_main;
  int echo_bonus;
  int invalid;
  int match_first;  // position 1
  int match_other;  // positions 2-8
  int limit_main;   // positions 1-6
  int limit_bonus;  // positions 7-8
};

constexpr NumberEntryStyle kAddStyle{8, 17, 1, 14, {11, 1}, {14, 1}, 14, 31, 15, 10, 12,
                                     10, 10, 10, 10};
constexpr NumberEntryStyle kUpdateStyle{11, 20, 3, 4, {1, 10}, {3, 4}, 4, 31, 15, 10, 12,
                                        0, 14, 0, 10};

constexpr int kFirstDigitColumn = 32;

const NumberEntryStyle& style_of(EntryMode mode) {
  return mode == EntryMode::Add ? kAddStyle : kUpdateStyle;
}

class NumberEntry {
 public:
  NumberEntry(Console& console, const GameSetup& setup, EntryMode mode)
      : console_(console), setup_(setup), style_(style_of(mode)) {}

  EntryNumbers run() {
    for (int position = 1; position <= 8; ++position) {
      numbers_[position - 1] = enter_position(position);
    }
    return numbers_;
  }

 private:
  enum class Check { Accepted, Invalid, Match, Limit };

  int enter_position(int k) {
    for (;;) {
      console_.color(style_.on_entry, style_.background);
      if (k >= 7 && !announce_bonus(k)) return 0;
      if (k <= 6) label_main(k);
      draw_braces(k);
      int value = 0;
      Check check = read_value(k, value);
      if (check == Check::Accepted) return value;
      report(k, check);
    }
  }

  // Writes the bonus label of position 7 or 8; false when the game does not
  // ask this position.
  bool announce_bonus(int k) {
    if (k == 7) bonus_asked_ = false;
    if (!game_has_bonus_numbers(setup_)) return false;
    if (bonus_asked_ && setup_.bonus_code == "1") return false;
    console_.color(style_.bonus_label);
    if (k == 8 && game_has_second_bonus(setup_)) {
      console_.put(row_of(k), 3, "2ND Winning BONUS NUMBER : ");
    } else {
      console_.put(row_of(k), 3, "ADD Winning BONUS NUMBER : ");
      bonus_asked_ = true;
    }
    return true;
  }

  void label_main(int k) {
    console_.put(row_of(k), kFirstDigitColumn, "  }");
    console_.color(style_.label);
    const std::string label = "Lottery Winning Number" + number_text(static_cast<float>(k)) + ": ";
    console_.put(row_of(k), 3, label);
  }

  void draw_braces(int k) {
    console_.color(style_.braces, style_.background);
    console_.put(row_of(k), kFirstDigitColumn, "  }");
    console_.put(row_of(k), kFirstDigitColumn - 1, "{");
  }

  Key read_key(int k, int column) {
    const int echo = k <= 6 ? style_.echo_main : style_.echo_bonus;
    return echoed_key(console_, row_of(k), column, {style_.cursor, echo});
  }

  Check read_value(int k, int& value) {
    Key first = read_key(k, kFirstDigitColumn);
    if (!is_digit_key(first)) return Check::Invalid;
    Key second = read_key(k, kFirstDigitColumn + 1);
    if (!is_digit_key(second) && !is_enter(second)) return Check::Invalid;
    value = two_key_value(first, second);
    if (matches_earlier(k, value)) return Check::Match;
    if (!(k >= 7 && value == 0)) {
      if (value == 0) return Check::Invalid;
      if (value > setup_.highest) return Check::Limit;
    }
    console_.put(row_of(k), kFirstDigitColumn, redisplayed(value, first, second));
    return Check::Accepted;
  }

  // Main numbers are compared with the main numbers before them, bonus
  // numbers with all six (the second bonus number not with the first).
  bool matches_earlier(int k, int value) const {
    const int earlier = k <= 6 ? k - 1 : 6;
    for (int i = 0; i < earlier; ++i) {
      if (numbers_[i] == value) return true;
    }
    return false;
  }

  void report(int k, Check check) {
    TimedMessage message;
    message.row = style_.error_row;
    message.column = 5;
    switch (check) {
      case Check::Invalid:
        message.text = "INVALID ENTRY - TRY AGAIN";
        message.colours = {style_.invalid, style_.background};
        message.blank_width = 26;
        break;
      case Check::Match:
        message.text = "INVALID ENTRY - NUMBER MATCH";
        message.colours = {k == 1 ? style_.match_first : style_.match_other, style_.background};
        message.blank_width = 29;
        break;
      case Check::Limit:
        message.column = 3;
        message.text = "NUMBER EXCEEDS PICK FROM NUMBER";
        message.colours = {k <= 6 ? style_.limit_main : style_.limit_bonus, style_.background};
        message.blank_width = 32;
        break;
      case Check::Accepted:
        return;
    }
    show_timed_message(console_, message);
  }

  int row_of(int k) const { return style_.row_base + k; }

  Console& console_;
  const GameSetup& setup_;
  const NumberEntryStyle& style_;
  EntryNumbers numbers_{};
  bool bonus_asked_ = false;
};

}  // namespace

EntryNumbers enter_winning_numbers(Console& console, const GameSetup& setup, EntryMode mode) {
  return NumberEntry(console, setup, mode).run();
}

Drawing with_numbers(Drawing drawing, const EntryNumbers& numbers) {
  std::copy(numbers.begin(), numbers.begin() + 6, drawing.main.begin());
  drawing.bonus1 = numbers[6];
  drawing.bonus2 = numbers[7];
  return drawing;
}

int number_field_row(EntryMode mode, int position) { return style_of(mode).row_base + position; }

}  // namespace quorvix
