#include "bank/date_entry.h"

#include <array>

#include "common/game/calendar.h"
#include "common/game/drawing_text.h"
#include "common/ui/messages.h"
#include "common/ui/two_digit_field.h"

namespace quorvix {
namespace {

// A year in which February has 29 days: a day is refused as soon as it is
// typed when no year gives its month that many days.
constexpr int kLeapYear = 2000;

enum class Part { Month, Day, Year };

struct DatePart {
  Part part;
  int column;  // of the first digit
};

constexpr std::array<DatePart, 3> kParts{{{Part::Month, 29}, {Part::Day, 32}, {Part::Year, 35}}};

// Left: ESC where it leaves, or "X" where it abandons.
enum class PartOutcome { Accepted, Invalid, Left };

class DateField {
 public:
  DateField(Console& console, const DateFieldStyle& style) : console_(console), style_(style) {}

  // Month, day and year into `values_`, up to the first part not accepted.
  PartOutcome enter_parts() {
    for (const DatePart& part : kParts) {
      PartOutcome outcome = enter_part(part);
      if (outcome != PartOutcome::Accepted) return outcome;
    }
    return PartOutcome::Accepted;
  }

  // MMDDYY of the parts accepted.
  std::string date() const {
    std::string text;
    for (int value : values_) text += two_digits(value);
    return text;
  }

  void report_invalid() {
    show_timed_message(console_, {.row = style_.error_row,
                                  .column = 5,
                                  .text = "INVALID ENTRY - TRY AGAIN",
                                  .colours = {.fg = style_.error, .bg = style_.background},
                                  .blank_width = 26});
  }

 private:
  PartOutcome enter_part(const DatePart& part) {
    const bool year = part.part == Part::Year;
    const TwoDigitStyle field{
        .row = style_.row,
        .column = part.column,
        .background = style_.background,
        .keys = {.mark = style_.cursor,
                 .echo = style_.echo,
                 .esc = style_.escape_leaves ? EscKey::Leaves : EscKey::Echoed},
        .second_leaves = year && style_.x_abandons_last ? "Xx" : ""};
    const TwoDigitEntry entry = two_digit_field(console_, field);
    if (entry.end == TwoDigitEnd::Left) return PartOutcome::Left;
    if (entry.end == TwoDigitEnd::Invalid) return PartOutcome::Invalid;
    values_[static_cast<std::size_t>(part.part)] = entry.value;
    if (!in_calendar(part.part)) return PartOutcome::Invalid;
    show_redisplay(console_, field, entry);
    return PartOutcome::Accepted;
  }

  // The parts typed so far can still be, or are, a calendar date (a stored
  // date where the field finds stored drawings).
  bool in_calendar(Part part) const {
    const int month = values_[0];
    const int day = values_[1];
    switch (part) {
      case Part::Month:
        return month >= 1 && month <= 12;
      case Part::Day:
        return day >= 1 && day <= (style_.finds_stored ? 31 : days_in_month(month, kLeapYear));
      case Part::Year:
        return style_.finds_stored ? is_stored_date(date()) : is_calendar_date(date());
    }
    return false;
  }

  Console& console_;
  const DateFieldStyle& style_;
  std::array<int, 3> values_{};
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
  for (;;) {
    draw_prompt();
    DateField field(console, style);
    switch (field.enter_parts()) {
      case PartOutcome::Accepted:
        return field.date();
      case PartOutcome::Invalid:
        field.report_invalid();
        break;
      case PartOutcome::Left:
        return std::nullopt;
    }
  }
}

}  // namespace quorvix
