#include "bank/answer.h"

#include "common/ui/fields.h"

namespace quorvix {

Key answer_key(Console& console, const AnswerField& field) {
  const int background = console.colours().bg;
  Key key = single_key_field(console, field.row, field.column, {field.mark, field.echo});
  if (is_esc(key)) {
    // The field does not echo ESC; here it is an answer like any other.
    console.color(field.echo, background);
    console.put(field.row, field.column, " ");
  }
  if (field.pause > 0) console.pause(field.pause);
  return key;
}

bool is_yes(const Key& key) { return key == "Y" || key == "y"; }
bool is_no(const Key& key) { return key == "N" || key == "n"; }
bool is_x(const Key& key) { return key == "X" || key == "x"; }

}  // namespace quorvix
