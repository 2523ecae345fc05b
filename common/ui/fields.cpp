/*
 * Reads answers key by key and echoes them at a fixed place on the screen. The single-key field
 * takes one key and shows it through key_echo; the line field loops, building its text until Enter
 * or ESC.
 */
#include "common/ui/fields.h"

#include "common/console/glyphs.h"

namespace quorvix {

std::string key_echo(const Key& key) {
  unsigned char first = key.empty() ? ' ' : static_cast<unsigned char>(key[0]);
  if (is_extended(key) || first < 32 || first == 127) return " ";
  return std::string(1, static_cast<char>(first));
}

Key single_key_field(Console& console, int row, int column, SingleKeyStyle style) {
  // Read before the mark's colour is set, so mark and echo both sit on the caller's background.
  const int background = console.colours().bg;
  console.color(style.mark, background);
  console.put(row, column, std::string(1, glyph::kFieldMark));
  Key key = console.wait_key();
  if (is_esc(key) && style.esc == EscKey::Leaves) return key;
  console.color(style.echo, background);
  console.put(row, column, key_echo(key));
  return key;
}

std::string line_input_field(Console& console, int row, int column) {
  const bool cursor_was_visible = console.screen().cursor_visible();
  // Counts the starting cell: column 70 of 80 gives 11, and the check below stops at 10
  // characters, which leaves the last cell for the cursor.
  const int room = kColumns - column + 1;
  std::string line;
  console.locate(row, column, true);
  for (;;) {
    Key key = console.wait_key();
    if (is_enter(key)) break;
    if (is_esc(key)) {
      // Replaces whatever was typed; the trimming at the end removes only spaces, so this marker
      // survives it.
      line = std::string(1, kEscChar);
      break;
    }
    if (key.size() == 1 && key[0] == kBackspaceChar) {
      if (!line.empty()) {
        line.pop_back();
        console.put(row, column + static_cast<int>(line.size()), " ");
        console.locate(row, column + static_cast<int>(line.size()));
      }
      continue;
    }
    if (is_extended(key) || key.empty() || static_cast<unsigned char>(key[0]) < 32) continue;
    if (static_cast<int>(line.size()) >= room - 1) {
      console.beep();
      continue;
    }
    console.put(row, column + static_cast<int>(line.size()), key);
    line += key;
  }
  console.show_cursor(cursor_was_visible);
  // A line of nothing but blanks comes back empty, the same as Enter pressed at once.
  const std::size_t first = line.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : line.substr(first);
}

}  // namespace quorvix
