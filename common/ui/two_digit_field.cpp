/*
 * Reads a number as two single keys and reports how the entry ended. The result starts as Invalid
 * with value 0, so an early return changes only what differs, and the value is worked out once
 * both cells have accepted their keys.
 */
#include "common/ui/two_digit_field.h"

#include <cmath>

#include "common/text/numtext.h"

namespace quorvix {

bool CellKeys::accepts(const Key& key) const {
  return (digits && is_digit_key(key)) || (enter && is_enter(key)) || is_one_of(key, others);
}

std::string TwoDigitEntry::redisplay() const {
  // "7" and Enter give 7, shown as "07", so both cells are overwritten.
  if (value >= 0 && value < 10) return "0" + std::to_string(value);
  return first + second;
}

TwoDigitEntry two_digit_field(Console& console, const TwoDigitStyle& style) {
  if (style.background) console.color(console.colours().fg, *style.background);
  TwoDigitEntry entry;
  entry.first = single_key_field(console, style.row, style.column, style.keys);
  const bool escape_leaves = style.keys.esc == EscKey::Leaves;
  if (escape_leaves && is_esc(entry.first)) {
    entry.end = TwoDigitEnd::Left;
    return entry;
  }
  if (!style.first.accepts(entry.first)) return entry;
  entry.second = single_key_field(console, style.row, style.column + 1, style.keys);
  // Tested before the cell's accepted keys, so a key listed in both leaves the field.
  if ((escape_leaves && is_esc(entry.second)) || is_one_of(entry.second, style.second_leaves)) {
    entry.end = TwoDigitEnd::Left;
    return entry;
  }
  if (!style.second.accepts(entry.second)) return entry;
  entry.value = static_cast<int>(std::lround(text_to_number(entry.first + entry.second)));
  entry.end = TwoDigitEnd::Accepted;
  return entry;
}

void show_redisplay(Console& console, const TwoDigitStyle& style, const TwoDigitEntry& entry) {
  console.put(style.row, style.column, entry.redisplay());
}

}  // namespace quorvix
