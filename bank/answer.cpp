/*
 * Builds a single-key field from the caller's AnswerField and returns the raw key, leaving its
 * meaning to the caller.
 */
#include "bank/answer.h"

namespace quorvix {

Key answer_key(Console& console, const AnswerField& field) {
  Key key = single_key_field(console, field.row, field.column,
                             {.mark = field.mark, .echo = field.echo, .esc = EscKey::Echoed});
  if (field.pause > 0) console.pause(field.pause);
  return key;
}

}  // namespace quorvix
