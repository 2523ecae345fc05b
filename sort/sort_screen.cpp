/*
 * Paints the progress, the end and the failure of a sort at fixed places on the screen. The banner
 * and the labels leave the figure colour in force, and the count functions rely on it because they
 * set none, so a label has to come before its counts. Successive labels and figures share row 22
 * and overwrite one another.
 */
#include "sort/sort_screen.h"

#include "common/text/numtext.h"
#include "common/ui/colours.h"
#include "common/ui/paint.h"

namespace quorvix {
namespace {

using namespace colour;

constexpr Colours kLabel{.fg = kYellow, .bg = kRed};
constexpr Colours kFigure{.fg = kBrightWhite, .bg = kRed};
constexpr Colours kWait{.fg = blinking(kLightCyan), .bg = kRed};
constexpr int kBorder = kCyan;
constexpr int kRow = 22;

void failure_paint(Console& console) {
  console.color(kFigure.fg, kFigure.bg, kBorder);
  blank_rows(console, 19, 22, 3, 76);
  console.color(kLabel);
  console.put(19, 5, "The Lottery Data Base Could Not Be Sorted:");
  console.put(22, 5, "Press Any Key To Return To The MAIN MENU....");
  // The 44-character prompt starts at column 5, so column 49 is the cell just after it.
  console.locate(22, 49, false);
  console.beep();
}

}  // namespace

void show_sort_banner(Console& console) {
  console.color(kLabel.fg, kLabel.bg, kBorder);
  console.put(21, 19, " Please wait. Sorting Lottery Data Base... ");
  console.blanks(kRow, 19, 43);
  console.put(kRow, 25, "Lottery Data Base Number:");
  console.color(kFigure);
}

void show_reading_count(Console& console, std::size_t read) {
  console.put(kRow, 51, number_text(static_cast<float>(read)));
}

void show_wait(Console& console) {
  console.color(kWait);
  console.put(kRow, 22, "WAIT!                           WAIT!");
}

void show_sorting_label(Console& console) {
  console.color(kLabel);
  // Columns 34 to 47 fall in the gap between the two words of show_wait, so both stay visible.
  console.put(kRow, 34, "Sorting:      ");
  console.color(kFigure);
}

void show_pass(Console& console, int pass) {
  console.put(kRow, 44, number_text(static_cast<float>(pass)));
}

void show_writing_label(Console& console) {
  console.color(kLabel);
  // The trailing blanks wipe columns 42 to 47, where show_pass began its figure at column 44.
  console.put(kRow, 34, "Writing:      ");
  console.color(kFigure);
}

void show_writing_count(Console& console, std::size_t left, std::size_t total) {
  // Sized by the total because the figure shrinks: of 12,000 drawings, 9,500 left still takes five
  // places and covers the 10,000 shown before it.
  const int places = count_places(static_cast<int>(total), 4);
  console.put(kRow, 43, count_text(static_cast<int>(left), places));
}

void show_sorted(Console& console) {
  console.blanks(kRow, 19, 42);
  console.beep();
  console.color(kFigure);
  console.put(kRow, 38, "OK!");
}

ErrorScreen sort_failure_screen() {
  // The two message lines take rows 20 and 21, between the heading and the key prompt of
  // failure_paint.
  return {.paint = failure_paint,
          .message = {.row = 20, .column = 5, .width = 72, .lines = 2, .colours = kFigure}};
}

}  // namespace quorvix
