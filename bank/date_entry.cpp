#include "bank/date_entry.h"

#include <array>

#include "bank/answer.h"
#include "bank/digit_keys.h"
#include "bank/drawing_text.h"
#include "common/ui/fields.h"
#include "common/ui/messages.h"

namespace quorvix {
namespace {

struct DatePart {
  int column;  // of the first digit
  int lowest;
  int highest;
};

constexpr std::array<DatePart, 3> kParts{{{29, 1, 12}, {32, 1, 31}, {35, 0, 99}}};

// Left: ESC where it leaves, or "X" where it abandons the date.
enum class PartOutcome { Accepted, Invalid, Left };

class DateField {
 public:
  DateField(Console& console, const DateFieldStyle& style) : console_(console), style_(style) {}

  // Month, day and year into `values`, up to the first part not accepted.
  PartOutcome enter_parts(std::array<int, 3>& values) {
    for (std::size_t i = 0; i < kParts.size(); ++i) {
      PartOutcome outcome = enter_part(kParts[i], i + 1 == kParts.size(), values[i]);
      if (outcome != PartOutcome::Accepted) return outcome;
    }
    return PartOutcome::Accepted;
  }

  void report_invalid() {
    show_timed_message(console_, {style_.error_row, 5, "INVALID ENTRY - TRY AGAIN",
                                  {style_.error, style_.background}, kErrorPause, 26});
  }

 private:
  // One part: its value in `value` when Accepted.
  PartOutcome enter_part(const DatePart& part, bool last, int& value) {
    Key first = read_key(part.column);
    if (leaves(first)) return PartOutcome::Left;
    if (!is_digit_key(first)) return PartOutcome::Invalid;
    Key second = read_key(part.column + 1);
    if (leaves(second)) return PartOutcome::Left;
    if (last && style_.x_abandons_last && is_x(second)) return PartOutcome::Left;
    if (!is_digit_key(second) && !is_enter(second)) return PartOutcome::Invalid;
    value = two_key_value(first, second);
    if (value < part.lowest || value > part.highest) return PartOutcome::Invalid;
    console_.put(style_.row, part.column, redisplayed(value, first, second));
    return PartOutcome::Accepted;
  }

  Key read_key(int column) {
    console_.color(style_.cursor, style_.background);
    const FieldColours colours{style_.cursor, style_.echo};
    // ESC that leaves is not written; where it is a wrong key it is shown like one.
    return style_.escape_leaves ? single_key_field(console_, style_.row, column, colours)
                                : echoed_key(console_, style_.row, column, colours);
  }
  bool leaves(const Key& key) const { return style_.escape_leaves && is_esc(key); }

  Console& console_;
  const DateFieldStyle& style_;
};

}  // namespace

void draw_date_prompt(Console& console, int row, Colours field, const char* label,
                      Colours label_colours) {
  console.color(field);
  console.put(row, 28, "   /  /  }");
  console.color(label_colours);
  console.put(row, 3, label);
  console.color(field);
  console.put(row, 28, "{");
}

std::optional<std::string> ask_drawing_date(Console& console, const DateFieldStyle& style,
                                            const std::function<void()>& draw_prompt) {
  DateField field(console, style);
  for (;;) {
    draw_prompt();
    std::array<int, 3> values{};
    switch (field.enter_parts(values)) {
      case PartOutcome::Accepted: {
        std::string date;
        for (int value : values) date += two_digits(value);
        return date;
      }
      case PartOutcome::Invalid:
        field.report_invalid();
        break;
      case PartOutcome::Left:
        return std::nullopt;
    }
  }
}

}  // namespace quorvix
