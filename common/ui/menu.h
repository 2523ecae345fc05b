// The highlight-bar menu: items listed down a column behind a marker glyph, a
// bar in the selected colours on the current item, Up and Down moving it with
// wrap-around, Enter choosing. Every other key, ESC included, buzzes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/console/console.h"
#include "common/console/glyphs.h"
#include "common/ui/colours.h"

namespace quorvix {

struct MenuLayout {
  int column = 1;
  int first_row = 1;
  int spacing = 1;                  // rows from one item to the next
  char marker = glyph::kSquare;
  // The items are listed in these; the current colours when absent.
  std::optional<Colours> listing{};
  Colours selected = kBlackOnWhite;  // the bar
  Colours normal = kWhiteOnBlack;    // an item that loses the bar is repainted in these
  Colours exit = kWhiteOnBlack;      // set when Enter chooses
};

class HighlightMenu {
 public:
  // `initial` is the item the bar starts on, from 1.
  HighlightMenu(Console& console, MenuLayout layout, std::vector<std::string> items,
                int initial = 1);

  // Hides the cursor, lists the items and paints the bar on the initial item.
  void show();
  // Reads keys until Enter; returns the chosen item, 1 to the item count, with
  // the exit colours set.
  int choose();
  // show() then choose().
  int run();

  int current() const { return current_; }

 private:
  int row_of(int item) const { return layout_.first_row + (item - 1) * layout_.spacing; }
  void paint_item(int item, Colours colours);
  void move_to(int item);

  Console& console_;
  MenuLayout layout_;
  std::vector<std::string> items_;
  int current_;
};

}  // namespace quorvix
