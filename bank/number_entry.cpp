/*
 * Asks for the eight numbers of a drawing in order and stays at a position until its number is
 * accepted. For each try, enter_position draws the label and the empty field, read_value takes the
 * two digits and checks them, and report shows what was wrong before the next try. Accepted
 * numbers go into numbers_, which later positions are compared with, so the order of positions
 * matters. Bonus positions the setup rules out come back as 0 without a question.
 */
#include "bank/number_entry.h"

#include <algorithm>
#include <string>

#include "common/game/game_rules.h"
#include "common/text/numtext.h"
#include "common/ui/colours.h"
#include "common/ui/messages.h"
#include "common/ui/two_digit_field.h"

namespace quorvix {
namespace {

using namespace colour;

// The rows and colours of one mode; every colour is a foreground on
// `background` unless a pair is given.
struct NumberEntryStyle {
  int row_base;  // the field row of position k is row_base + k
  // One row below the field of position 8, so a message covers no field: 8 + 8 = 16 and 17 when
  // adding, 11 + 8 = 19 and 20 when updating.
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

constexpr NumberEntryStyle kAddStyle{.row_base = 8,
                                     .error_row = 17,
                                     .background = kBlue,
                                     .on_entry = kYellow,
                                     .label = {.fg = kLightCyan, .bg = kBlue},
                                     .bonus_label = {.fg = kYellow, .bg = kBlue},
                                     .braces = kYellow,
                                     .cursor = blinking(kBrightWhite),
                                     .echo_main = kBrightWhite,
                                     .echo_bonus = kLightGreen,
                                     .invalid = kLightRed,
                                     .match_first = kLightGreen,
                                     .match_other = kLightGreen,
                                     .limit_main = kLightGreen,
                                     .limit_bonus = kLightGreen};
constexpr NumberEntryStyle kUpdateStyle{.row_base = 11,
                                        .error_row = 20,
                                        .background = kCyan,
                                        .on_entry = kRed,
                                        .label = {.fg = kBlue, .bg = kLightGreen},
                                        .bonus_label = {.fg = kCyan, .bg = kRed},
                                        .braces = kRed,
                                        .cursor = blinking(kBrightWhite),
                                        .echo_main = kBrightWhite,
                                        .echo_bonus = kLightGreen,
                                        .invalid = kLightRed,
                                        .match_first = kBlack,
                                        .match_other = kYellow,
                                        .limit_main = kBlack,
                                        .limit_bonus = kLightGreen};

// The digits take columns 32 and 33, between the opening brace in 31 and the closing one in 34.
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

  // A result of 0 means either that the bonus position was not asked or that the user typed zero
  // there; a main position cannot return 0.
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
    // Cleared on every try of position 7, since the first try sets it below. With code "1", a
    // second try after a wrong entry would otherwise stop at the test for that code and record 0
    // without asking. At position 8 the flag is still set, and the same test skips the question.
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
    // The two blanks empty the field for a new try after a refused one.
    console_.put(row_of(k), kFirstDigitColumn, "  }");
    console_.put(row_of(k), kFirstDigitColumn - 1, "{");
  }

  TwoDigitStyle field_of(int k) const {
    return {.row = row_of(k),
            .column = kFirstDigitColumn,
            .background = style_.background,
            .keys = {.mark = style_.cursor,
                     .echo = k <= 6 ? style_.echo_main : style_.echo_bonus,
                     .esc = EscKey::Echoed}};
  }

  // `value` is to be used only with Accepted, as it is filled in before the checks. Zero is
  // refused for a main number but accepted for a bonus number, where it stands for none. With
  // `highest` at 49, an entry of 50 gives Limit at any position, and a main entry of 0 gives
  // Invalid. A bonus 0 cannot give Match, because the six main numbers are all above 0 by then.
  Check read_value(int k, int& value) {
    const TwoDigitStyle field = field_of(k);
    const TwoDigitEntry entry = two_digit_field(console_, field);
    if (entry.end != TwoDigitEnd::Accepted) return Check::Invalid;
    value = entry.value;
    if (matches_earlier(k, value)) return Check::Match;
    if (!(k >= 7 && value == 0)) {
      if (value == 0) return Check::Invalid;
      if (value > setup_.highest) return Check::Limit;
    }
    show_redisplay(console_, field, entry);
    return Check::Accepted;
  }

  // Main numbers are compared with the main numbers before them, bonus
  // numbers with all six (the second bonus number not with the first).
  bool matches_earlier(int k, int value) const {
    // Position k is stored at index k - 1, so position 4 is compared with indexes 0 to 2 and
    // position 1 with nothing.
    const int earlier = k <= 6 ? k - 1 : 6;
    for (int i = 0; i < earlier; ++i) {
      if (numbers_[i] == value) return true;
    }
    return false;
  }

  // Each width passed for blanking is the text's length plus one: 25 characters give 26, 28 give
  // 29 and 31 give 32. A changed text needs its width changed too.
  void report(int k, Check check) {
    switch (check) {
      case Check::Invalid:
        show_error(5, "INVALID ENTRY - TRY AGAIN", style_.invalid, 26);
        return;
      case Check::Match:
        show_error(5, "INVALID ENTRY - NUMBER MATCH",
                   k == 1 ? style_.match_first : style_.match_other, 29);
        return;
      case Check::Limit:
        show_error(3, "NUMBER EXCEEDS PICK FROM NUMBER",
                   k <= 6 ? style_.limit_main : style_.limit_bonus, 32);
        return;
      case Check::Accepted:
        return;
    }
  }

  void show_error(int column, const char* text, int colour, int blank_width) {
    show_timed_message(console_, {.row = style_.error_row,
                                  .column = column,
                                  .text = text,
                                  .colours = {.fg = colour, .bg = style_.background},
                                  .blank_width = blank_width});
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

// The drawing's other fields, the date among them, keep their values. A 0 for a bonus position not
// asked replaces any bonus number the drawing had.
Drawing with_numbers(Drawing drawing, const EntryNumbers& numbers) {
  std::copy(numbers.begin(), numbers.begin() + 6, drawing.main.begin());
  drawing.bonus1 = numbers[6];
  drawing.bonus2 = numbers[7];
  return drawing;
}

int number_field_row(EntryMode mode, int position) { return style_of(mode).row_base + position; }

}  // namespace quorvix
