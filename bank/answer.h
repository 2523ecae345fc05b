// The answer to a question of the bank: one key in a single-key field.
// Every key but "Y"/"y" (and, where a question says so, "X"/"x") means no.
#pragma once

#include "common/console/console.h"

namespace quorvix {

struct AnswerField {
  int row = 1;
  int column = 1;
  int mark = 26;  // the blinking mark, on the current background
  int echo = 10;  // the key is written in this colour, on the current background
  long pause = 0; // steps after the key is written; 0: no pause at all
};

// Shows the mark, waits for a key and writes it in the echo colour (ESC and
// other keys without a glyph as a blank, so every answer looks alike), then
// pauses. The echo colour stays current.
Key answer_key(Console& console, const AnswerField& field);

bool is_yes(const Key& key);
bool is_no(const Key& key);
bool is_x(const Key& key);

}  // namespace quorvix
