// The list of the drawings added during one visit of the add action: a frame
// that grows by a row with each drawing, and after 13 drawings a new start on
// the first row over the oldest line, the frame then left as drawn.
#pragma once

#include "common/console/console.h"
#include "common/files/drawings.h"
#include "common/game/game_rules.h"

namespace quorvix {

class AddedList {
 public:
  AddedList(Console& console, BonusPositions shown) : console_(console), shown_(shown) {}

  // Lists a drawing just stored; a replacing drawing has its date in yellow.
  void add(const Drawing& drawing, bool replaced, int database_size);
  // When the list is full, the next drawing goes to its first row again.
  void wrap_if_full();

 private:
  static constexpr int kMaxLines = 13;
  void draw_frame();

  Console& console_;
  BonusPositions shown_;
  int lines_ = 0;
  bool frame_complete_ = false;
};

}  // namespace quorvix
