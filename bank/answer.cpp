#include "bank/answer.h"

namespace quorvix {

Key echoed_key(Console& console, int row, int column, FieldColours colours) {
  const int background = console.colours().bg;
  Key key = single_key_field(console, row, column, colours);
  if (is_esc(key)) {
    // The field does not echo ESC; here it is a key like any other.
    console.color(colours.echo, background);
    console.put(row, column, " ");
  }
  return key;
}

Key answer_key(Console& console, const AnswerField& field) {
  Key key = echoed_key(console, field.row, field.column, {field.mark, field.echo});
  if (field.pause > 0) console.pause(field.pause);
  return key;
}

bool is_yes(const Key& key) { return key == "Y" || key == "y"; }
bool is_no(const Key& key) { return key == "N" || key == "n"; }
bool is_x(const Key& key) { return key == "X" || key == "x"; }

}  // namespace quorvix
