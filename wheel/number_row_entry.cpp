#include "wheel/number_row_entry.h"

#include <algorithm>

#include "common/ui/messages.h"
#include "common/ui/two_digit_field.h"

namespace quorvix {
namespace {

class NumberRowEntry {
 public:
  NumberRowEntry(Console& console, const NumberRowStyle& style, int highest)
      : console_(console), style_(style), highest_(highest) {}

  std::optional<std::vector<int>> run(int count) {
    for (int k = 1; k <= count; ++k) {
      const std::optional<int> number = enter_number(k);
      if (!number) return std::nullopt;
      numbers_.push_back(*number);
    }
    return numbers_;
  }

 private:
  TwoDigitStyle field_of(int k) const {
    return {.row = style_.row,
            .column = style_.first_column + 4 * (k - 1),
            .background = style_.background,
            .keys = {.mark = style_.mark, .echo = style_.echo, .esc = EscKey::Leaves},
            .first = {.digits = true, .enter = false, .others = style_.first_cell_others},
            .second = {.digits = true, .enter = true, .others = {}}};
  }

  // Number k until it is accepted; nullopt on ESC.
  std::optional<int> enter_number(int k) {
    for (;;) {
      const TwoDigitStyle field = field_of(k);
      const TwoDigitEntry entry = two_digit_field(console_, field);
      if (entry.end == TwoDigitEnd::Left) return std::nullopt;
      const EntryMessage* refusal = refusal_of(entry);
      if (!refusal) {
        show_redisplay(console_, field, entry);
        return entry.value;
      }
      show_timed_message(console_, {.row = style_.message_row,
                                    .column = refusal->column,
                                    .text = std::string(refusal->text),
                                    .colours = refusal->colours,
                                    .pause = style_.message_pause,
                                    .blank_width = refusal->blanks});
      // Two blanks from the cell the entry stopped at: the second when the
      // first key was taken. The number is then typed again from its first cell.
      const bool first_taken = !entry.second.empty();
      console_.blanks(style_.row, field.column + (first_taken ? 1 : 0), 2);
    }
  }

  const EntryMessage* refusal_of(const TwoDigitEntry& entry) const {
    if (entry.end != TwoDigitEnd::Accepted || entry.value == 0) return &style_.invalid;
    if (entry.value > highest_) return &style_.exceeds;
    if (std::ranges::find(numbers_, entry.value) != numbers_.end()) return &style_.duplicated;
    return nullptr;
  }

  Console& console_;
  const NumberRowStyle& style_;
  int highest_;
  std::vector<int> numbers_;
};

}  // namespace

std::optional<std::vector<int>> enter_number_row(Console& console, const NumberRowStyle& style,
                                                 int count, int highest) {
  return NumberRowEntry(console, style, highest).run(count);
}

}  // namespace quorvix
