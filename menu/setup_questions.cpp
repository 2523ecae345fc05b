#include "menu/setup_questions.h"

#include <optional>
#include <string>

#include "common/game/game_rules.h"
#include "common/ui/colours.h"
#include "common/ui/fields.h"
#include "common/ui/messages.h"
#include "common/ui/paint.h"
#include "common/ui/two_digit_field.h"
#include "menu/drive_question.h"

namespace quorvix {
namespace {

// The highest number's field "{  }": Enter or a digit, then a digit.
constexpr TwoDigitStyle kHighestField{.row = 13,
                                      .column = 69,
                                      .first = {.enter = true},
                                      .second = {.enter = false}};

// The question area blanked, with the change banner when the user is changing
// to a different database outside a create.
void clear_question_area(Console& console, const MenuRun& state, int width) {
  blank_rows(console, 6, 22, 10, width);
  if (!state.creating && state.change_drive) show_change_banner(console);
}

void reject_game_key(Console& console) {
  show_timed_message(console, {.row = 15,
                               .column = 28,
                               .text = "INVALID ENTRY - TRY AGAIN",
                               .colours = console.colours(),
                               .blank_width = 30});
}

// The refusal of a highest number: the question row blanked, the reason on
// row 12 (from `column`) and "Try Again........" under it, in light red.
void reject_highest(Console& console, int column, const std::string& reason) {
  console.blanks(13, 5, 67);
  console.color(kLightRedOnBlack);
  console.put(12, column, reason);
  console.beep();
  console.put(14, 35, "Try Again........");
  console.pause(kErrorPause);
}

void reject_highest(Console& console) {
  reject_highest(console, 17, "Number To Choose From Must Be Between 29 and 70");
}

void reject_bonus_key(Console& console) {
  show_timed_message(console, {.row = 16,
                               .column = 28,
                               .text = "INVALID ENTRY - TRY AGAIN",
                               .colours = kLightRedOnBlack,
                               .blank_width = 26});
}

void show_highest_question(Console& console) {
  put_pieces(console, 13, 10,
             {{"How Many Numbers Do You ", kYellowOnBlack},
              {"CHOOSE FROM ", kLightGreenOnBlack},
              {"in Your ", kYellowOnBlack},
              {"LOTTERY ", kLightGreenOnBlack},
              {"Game? {  }", kYellowOnBlack}});
}

// One answer of the two-digit field: the number, or nullopt after a wrong key
// (its message shown); ESC is returned as `escaped`.
struct HighestAnswer {
  bool escaped = false;
  std::optional<int> value{};
};

HighestAnswer read_highest(Console& console, const std::optional<HeldNumbers>& held) {
  const TwoDigitEntry entry = two_digit_field(console, kHighestField);
  if (entry.end == TwoDigitEnd::Left) return {.escaped = true};
  if (entry.end == TwoDigitEnd::Invalid) {
    reject_game_key(console);
    return {};
  }
  // Enter as the first key makes the text start with a non-digit: its value is 0.
  console.pause(1000);
  if (!highest_in_range(entry.value)) {
    reject_highest(console);
    return {};
  }
  if (held && entry.value < held->largest) {
    refuse_below_held(console, *held);
    return {};
  }
  return {.value = entry.value};
}

void confirm_highest(Console& console) {
  console.pause(1500);
  show_ok(console, 15, 39, 1000);
  console.blanks(13, 5, 67);
  console.blanks(15, 39, 3);
}

// An accepted bonus answer: "OK!" stands on the screen before its beep (the
// other confirmations of SYSTEM SETUP beep first).
void confirm_bonus_answer(Console& console) { show_ok(console, 14, 38, 500, BeepOrder::TextFirst); }

// One answer key of a bonus question: the pause, then "OK!" for an accepted
// key or the invalid-entry message for any other. ESC is returned as is.
struct BonusAnswer {
  bool escaped = false;
  bool accepted = false;
  Key key;
};

BonusAnswer read_bonus_key(Console& console, int column, std::string_view accepted_keys) {
  const Key key = single_key_field(console, 12, column);
  if (is_esc(key)) return {.escaped = true, .key = key};
  console.pause(1000);
  if (!is_one_of(key, accepted_keys)) {
    reject_bonus_key(console);
    return {.key = key};
  }
  confirm_bonus_answer(console);
  return {.accepted = true, .key = key};
}

}  // namespace

void refuse_below_held(Console& console, const HeldNumbers& held) {
  const std::string largest = std::to_string(held.largest);
  const std::string reason = std::string("Data Base on Drive ") + held.drive.upper() +
                             " Holds Numbers Up To " + largest + ": Choose " + largest +
                             " to 70";
  reject_highest(console, (kColumns - static_cast<int>(reason.size())) / 2 + 1, reason);
}

QuestionsEnd ask_game_questions(Console& console, MenuRun& state, SetupAnswers& answers,
                                const std::optional<HeldNumbers>& held) {
  for (;;) {
    blank_rows(console, 6, 22, 10, 62);
    if (!state.creating) {
      show_change_banner(console);
      state.change_drive = true;
    }
    show_highest_question(console);
    const HighestAnswer answer = read_highest(console, held);
    if (answer.escaped) return QuestionsEnd::Escaped;
    if (!answer.value) continue;
    confirm_highest(console);
    answers.highest = *answer.value;
    return ask_bonus_questions(console, state, answers);
  }
}

QuestionsEnd ask_bonus_questions(Console& console, const MenuRun& state, SetupAnswers& answers) {
  clear_question_area(console, state, 64);
  for (;;) {
    put_pieces(console, 12, 14,
               {{"Does Your Lottery Game Include a ", kYellowOnBlack},
                {"BONUS", kLightGreenOnBlack},
                {" Number (Y/N)? ", kYellowOnBlack}});
    const BonusAnswer flag = read_bonus_key(console, 67, "YyNn");
    if (flag.escaped) return QuestionsEnd::Escaped;
    if (!flag.accepted) continue;
    answers.bonus_flag = flag.key;
    if (is_no(flag.key)) {
      answers.bonus_code = "0";
      return QuestionsEnd::Answered;
    }
    clear_question_area(console, state, 64);
    put_pieces(console, 12, 19,
               {{"How Many ", kYellowOnBlack},
                {"BONUS NUMBERS", kLightGreenOnBlack},
                {" Drawn (0,1, or 2)?", kYellowOnBlack}});
    const BonusAnswer code = read_bonus_key(console, 62, "012");
    if (code.escaped) return QuestionsEnd::Escaped;
    if (!code.accepted) continue;
    answers.bonus_code = code.key;
    return QuestionsEnd::Answered;
  }
}

}  // namespace quorvix
