/*
 * Shows a file error on a full screen and returns after a key. wrapped_lines first cuts the
 * message into at most four lines of 66 characters, which fill rows 11 to 14 and so stay clear of
 * the fixed text on row 16.
 */
#include "bank/failure_screen.h"

#include "bank/record_view.h"
#include "common/ui/box.h"

namespace quorvix {
namespace {

constexpr std::size_t kWidth = 66;
constexpr std::size_t kMaxLines = 4;
constexpr int kFirstMessageRow = 11;

}  // namespace

std::vector<std::string> wrapped_lines(std::string_view text, std::size_t width,
                                       std::size_t max_lines) {
  std::vector<std::string> lines;
  while (!text.empty() && lines.size() < max_lines) {
    // The search includes the position just past the width, so a word that ends exactly there
    // stays whole: at width 11, "cannot open file" is cut after "open".
    std::size_t cut = text.size() <= width ? text.size() : text.rfind(' ', width);
    // With no blank to break at, or only a leading one, the line is cut at the full width, even
    // inside a word.
    if (cut == std::string_view::npos || cut == 0) cut = std::min(width, text.size());
    lines.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  // Text left over here means the line limit was reached. The last line then gives up what the
  // dots need: at width 66 it keeps at most 63 characters. The subtraction is unsigned, so width
  // must be at least 3.
  if (!text.empty() && !lines.empty()) {
    std::string& last = lines.back();
    last = last.substr(0, std::min(last.size(), width - 3)) + "...";
  }
  return lines;
}

void show_file_failure(Console& console, std::string_view message) {
  console.color(14, 6, 6);
  console.cls();
  draw_box(console, 7, 5, 18, 76);
  console.put(7, 22, kNotice);
  console.color(15, 6);
  console.put(9, 8, "THE WINNING NUMBERS BANK Cannot Use Its Data Files:");
  console.color(0, 7);
  int row = kFirstMessageRow;
  for (const std::string& line : wrapped_lines(message, kWidth, kMaxLines)) {
    // The white band is one column wider than the text on each side: columns 7 to 74 around text
    // in columns 8 to 73.
    console.blanks(row, 7, static_cast<int>(kWidth) + 2);
    console.put(row, 8, line);
    ++row;
  }
  console.color(14, 6);
  console.put(16, 8, "Nothing more has been written.");
  console.color(15, 6);
  console.put(17, 8, "Press Any Key To Return To The MAIN MENU....");
  console.put(21, 18, kProductTitle);
  console.locate(17, 52, false);
  console.beep();
  console.wait_key();
}

}  // namespace quorvix
