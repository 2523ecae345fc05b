/*
 * Reads a row of two-digit numbers, asking for each again until it passes the checks. run() walks
 * the positions and keeps the accepted numbers, while enter_number() loops on one position,
 * showing a message and blanking cells after a refusal. ESC or a stop key ends the whole row, and
 * the numbers typed so far are dropped. Each public call builds a fresh entry object, so nothing
 * carries over between rows.
 */
#include "wheel/number_row_entry.h"

#include <algorithm>

#include "common/ui/messages.h"
#include "common/ui/two_digit_field.h"

namespace quorvix {
namespace {

using End = NumberRowResult::End;

class NumberRowEntry {
 public:
  NumberRowEntry(Console& console, const NumberRowStyle& style, int highest,
                 std::span<const int> taken, std::string_view stop_keys)
      : console_(console), style_(style), highest_(highest), taken_(taken), stop_keys_(stop_keys) {}

  NumberRowResult run(int count) {
    for (int k = 1; k <= count; ++k) {
      const std::optional<int> number = enter_number(k);
      if (!number) return {.end = stopped_ ? End::Stopped : End::Left, .numbers = {}};
      // Stored only after acceptance, so the duplicate check compares a new number with earlier
      // positions and never with itself.
      numbers_.push_back(*number);
    }
    return {.end = End::Typed, .numbers = numbers_};
  }

 private:
  TwoDigitStyle field_of(int k) const {
    return {.row = style_.row,
            .column = style_.first_column + style_.spacing * (k - 1),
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
      // Tested before the refusals, because a stop key arrives as an invalid entry and would
      // otherwise get the error message. It counts only at the first position; later the same key
      // is refused.
      if (k == 1 && stops(entry)) {
        stopped_ = true;
        return std::nullopt;
      }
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
      blank_refused(field, entry);
    }
  }

  // The two blanks after a refusal; the number is then typed again from its
  // first cell.
  void blank_refused(const TwoDigitStyle& field, const TwoDigitEntry& entry) {
    if (style_.refused_colours) console_.color(*style_.refused_colours);
    // From the cell the entry stopped at: the second when the first key was taken.
    const bool first_taken = !entry.second.empty();
    // With the field at column 30, a bad second key blanks 31 and 32 in this mode, which leaves
    // the first digit on screen; otherwise 30 and 31 are blanked.
    const bool from_stopped = style_.refused == RefusedCells::FromStoppedCell;
    console_.blanks(style_.row, field.column + (from_stopped && first_taken ? 1 : 0), 2);
  }

  // A stop key as the first key (which the first cell does not take).
  bool stops(const TwoDigitEntry& entry) const {
    return entry.end == TwoDigitEnd::Invalid && entry.second.empty() &&
           is_one_of(entry.first, stop_keys_);
  }

  bool repeats(int value) const {
    // Zero is exempt, so where the style allows it, it may fill several positions.
    if (value == 0) return false;
    return std::ranges::find(numbers_, value) != numbers_.end() ||
           std::ranges::find(taken_, value) != taken_.end();
  }

  // The first failing check picks the message, and null means accepted. With a highest of 49, 50
  // is reported as exceeding, and a second 7 as duplicated. The pointer refers into the caller's
  // style.
  const EntryMessage* refusal_of(const TwoDigitEntry& entry) const {
    if (entry.end != TwoDigitEnd::Accepted) return &style_.invalid;
    if (entry.value == 0 && !style_.zero_allowed) return &style_.invalid;
    if (entry.value > highest_) return &style_.exceeds;
    if (repeats(entry.value)) return &style_.duplicated;
    return nullptr;
  }

  Console& console_;
  // The style is held by reference and the taken numbers and stop keys as views, so the caller's
  // objects must last until run() returns.
  const NumberRowStyle& style_;
  int highest_;
  std::span<const int> taken_;
  std::string_view stop_keys_;
  std::vector<int> numbers_;
  bool stopped_ = false;
};

}  // namespace

std::optional<std::vector<int>> enter_number_row(Console& console, const NumberRowStyle& style,
                                                 int count, int highest,
                                                 std::span<const int> taken) {
  // Passes no stop keys, so a caller of this form sees just the numbers or nullopt.
  NumberRowResult result = NumberRowEntry(console, style, highest, taken, {}).run(count);
  if (result.end != End::Typed) return std::nullopt;
  return std::move(result.numbers);
}

NumberRowResult enter_number_row_or_stop(Console& console, const NumberRowStyle& style, int count,
                                         int highest, std::span<const int> taken,
                                         std::string_view stop_keys) {
  return NumberRowEntry(console, style, highest, taken, stop_keys).run(count);
}

}  // namespace quorvix
