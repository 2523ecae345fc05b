/*
 * Runs a menu with a highlight bar. The item numbers count from 1 and `current_` holds the one
 * under the bar; show() must come before choose(), which repaints only the items the bar leaves
 * and reaches.
 */
#include "common/ui/menu.h"

#include <algorithm>

namespace quorvix {

// An initial item outside the list is pulled to its nearest end: with 5 items, 0 starts on 1 and 9
// on 5.
HighlightMenu::HighlightMenu(Console& console, MenuLayout layout, std::vector<std::string> items,
                             int initial)
    : console_(console),
      layout_(layout),
      items_(std::move(items)),
      current_(std::clamp(initial, 1, std::max<int>(1, static_cast<int>(items_.size())))) {}

void HighlightMenu::paint_item(int item, Colours colours) {
  console_.color(colours);
  // Two columns in, past the marker and its blank, which keep the listing colours.
  console_.put(row_of(item), layout_.column + 2, items_[item - 1]);
}

void HighlightMenu::show() {
  console_.locate(layout_.first_row, layout_.column, false);
  if (layout_.listing) console_.color(*layout_.listing);
  for (int item = 1; item <= static_cast<int>(items_.size()); ++item) {
    console_.put(row_of(item), layout_.column, std::string(1, layout_.marker) + " " + items_[item - 1]);
  }
  paint_item(current_, layout_.selected);
}

void HighlightMenu::move_to(int item) {
  // The old item must be repainted before `current_` changes, as its number is lost afterwards.
  paint_item(current_, layout_.normal);
  current_ = item;
  paint_item(current_, layout_.selected);
}

int HighlightMenu::choose() {
  const int count = static_cast<int>(items_.size());
  for (;;) {
    Key key = console_.wait_key();
    if (is_enter(key)) {
      // Only sets the colours for what follows; the bar stays painted.
      console_.color(layout_.exit);
      return current_;
    }
    if (key == kUpKey) {
      move_to(current_ == 1 ? count : current_ - 1);
    } else if (key == kDownKey) {
      move_to(current_ == count ? 1 : current_ + 1);
    } else {
      console_.buzz();
    }
  }
}

int HighlightMenu::run() {
  show();
  return choose();
}

}  // namespace quorvix
