#include "menu/setup_questions.h"

#include <cmath>
#include <optional>
#include <string>

#include "common/text/numtext.h"
#include "common/ui/fields.h"
#include "common/ui/messages.h"
#include "common/ui/paint.h"
#include "menu/drive_question.h"
#include "menu/palette.h"

namespace quorvix {
namespace {

using namespace palette;

bool is_digit_key(const Key& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

bool is_one_of(const Key& key, std::string_view keys) {
  return key.size() == 1 && keys.find(key[0]) != std::string_view::npos;
}

// The question area blanked, with the change banner when the user is changing
// to a different database outside a create.
void clear_question_area(Console& console, const MenuState& state, int width) {
  blank_rows(console, 6, 22, 10, width);
  if (!state.creating && state.change_drive) show_change_banner(console);
}

void reject_game_key(Console& console) {
  show_timed_message(console, TimedMessage{15, 28, "INVALID ENTRY - TRY AGAIN", console.colours(),
                                           kErrorPause, 30});
}

void reject_highest(Console& console) {
  console.blanks(13, 5, 67);
  console.color(kLightRed);
  console.put(12, 17, "Number To Choose From Must Be Between 29 and 70");
  console.beep();
  console.put(14, 35, "Try Again........");
  console.pause(kErrorPause);
}

void reject_bonus_key(Console& console) {
  show_timed_message(console,
                     TimedMessage{16, 28, "INVALID ENTRY - TRY AGAIN", kLightRed, kErrorPause, 26});
}

void show_highest_question(Console& console) {
  put_pieces(console, 13, 10,
             {{"How Many Numbers Do You ", kYellow},
              {"CHOOSE FROM ", kLightGreen},
              {"in Your ", kYellow},
              {"LOTTERY ", kLightGreen},
              {"Game? {  }", kYellow}});
}

// One answer of the two-digit field: the number, or nullopt after a wrong key
// (its message shown); ESC is returned as `escaped`.
struct HighestAnswer {
  bool escaped = false;
  std::optional<int> value;
};

HighestAnswer read_highest(Console& console) {
  const Key first = single_key_field(console, 13, 69);
  if (is_esc(first)) return {true, std::nullopt};
  if (!is_enter(first) && !is_digit_key(first)) {
    reject_game_key(console);
    return {};
  }
  const Key second = single_key_field(console, 13, 70);
  if (is_esc(second)) return {true, std::nullopt};
  if (!is_digit_key(second)) {
    reject_game_key(console);
    return {};
  }
  // Enter as the first key makes the text start with a non-digit: its value is 0.
  const int value = static_cast<int>(std::lround(text_to_number(first + second)));
  console.pause(1000);
  if (value < kLowestHighest || value > kGreatestHighest) {
    reject_highest(console);
    return {};
  }
  return {false, value};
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
  if (is_esc(key)) return {true, false, key};
  console.pause(1000);
  if (!is_one_of(key, accepted_keys)) {
    reject_bonus_key(console);
    return {false, false, key};
  }
  confirm_bonus_answer(console);
  return {false, true, key};
}

}  // namespace

QuestionsEnd ask_game_questions(Console& console, MenuState& state) {
  for (;;) {
    blank_rows(console, 6, 22, 10, 62);
    if (!state.creating) {
      show_change_banner(console);
      state.change_drive = true;
    }
    show_highest_question(console);
    const HighestAnswer answer = read_highest(console);
    if (answer.escaped) return QuestionsEnd::Escaped;
    if (!answer.value) continue;
    confirm_highest(console);
    state.setup.highest = *answer.value;
    return ask_bonus_questions(console, state);
  }
}

QuestionsEnd ask_bonus_questions(Console& console, MenuState& state) {
  clear_question_area(console, state, 64);
  for (;;) {
    put_pieces(console, 12, 14,
               {{"Does Your Lottery Game Include a ", kYellow},
                {"BONUS", kLightGreen},
                {" Number (Y/N)? ", kYellow}});
    const BonusAnswer flag = read_bonus_key(console, 67, "YyNn");
    if (flag.escaped) return QuestionsEnd::Escaped;
    if (!flag.accepted) continue;
    state.setup.bonus_flag = flag.key;
    if (is_one_of(flag.key, "Nn")) {
      state.setup.bonus_code = "0";
      return QuestionsEnd::Answered;
    }
    clear_question_area(console, state, 64);
    put_pieces(
        console, 12, 19,
        {{"How Many ", kYellow}, {"BONUS NUMBERS", kLightGreen}, {" Drawn (0,1, or 2)?", kYellow}});
    const BonusAnswer code = read_bonus_key(console, 62, "012");
    if (code.escaped) return QuestionsEnd::Escaped;
    if (!code.accepted) continue;
    state.setup.bonus_code = code.key;
    return QuestionsEnd::Answered;
  }
}

}  // namespace quorvix
