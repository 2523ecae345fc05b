// The answer to one of the bank's questions: a single-key field where ESC is
// a key like any other, followed by a pause. Every answer but "Y"/"y" (and,
// where a question says so, "X"/"x") means no.
#pragma once

#include "common/console/console.h"
#include "common/ui/fields.h"

namespace quorvix {

struct AnswerField {
  int row = 1;
  int column = 1;
  int mark = colour::blinking(colour::kLightGreen);  // on the current background
  int echo = colour::kLightGreen;                     // the key is written in this colour
  long pause = 0;  // steps after the key is written; 0: no pause at all
};

// Shows the mark, waits for a key and writes it in the echo colour (ESC too,
// as a blank, so it stays visible like any other key), then pauses. The echo
// colour stays current.
Key answer_key(Console& console, const AnswerField& field);

}  // namespace quorvix
