// The bank's single-key fields: a key where ESC is a key like any other, and
// the answer to a question. Every answer but "Y"/"y" (and, where a question
// says so, "X"/"x") means no.
#pragma once

#include "common/console/console.h"
#include "common/ui/fields.h"

namespace quorvix {

struct AnswerField {
  int row = 1;
  int column = 1;
  int mark = 26;  // the blinking mark, on the current background
  int echo = 10;  // the key is written in this colour, on the current background
  long pause = 0; // steps after the key is written; 0: no pause at all
};

// The single-key field for a key where ESC has no meaning of its own: every
// key is written in the echo colour, ESC too (as a blank, like the other keys
// without a glyph), so it stays visible like any wrong key. The echo colour
// stays current.
Key echoed_key(Console& console, int row, int column, FieldColours colours);

// Shows the mark, waits for a key and writes it in the echo colour (as
// echoed_key), then pauses.
Key answer_key(Console& console, const AnswerField& field);

bool is_yes(const Key& key);
bool is_no(const Key& key);
bool is_x(const Key& key);

}  // namespace quorvix
