/*
 * Paints the parts of the chart on a character grid, turning numbers into columns and hit counts
 * into rows counted up from the axis row. The functions keep no state: the caller sets the colour
 * and passes the counts and the scale. Axes come before the scale labels, as a label of three
 * digits overwrites a cell of the vertical axis, and bars come before the average line, which runs
 * across them.
 */
#include "charts/screen_trend/trend_chart.h"

#include <string>

#include "common/console/glyphs.h"
#include "common/text/numtext.h"
#include "common/ui/box.h"

namespace quorvix {
namespace {

constexpr int kAxisColumn = 10;
constexpr int kUnitsRow = 21;
constexpr int kTensRow = 22;
constexpr int kAxisTitleColumn = 5;
constexpr std::string_view kAxisTitle = "NUMBER OF HITS ";

int column_of(int number) { return number + kAxisColumn; }

// The last column of a label's digits: 9, or the axis column for three digits and more.
int label_end_column(int value) { return value >= 100 ? kAxisColumn : kAxisColumn - 1; }

}  // namespace

void draw_axes(Console& console, int highest) {
  draw_column(console, kAxisColumn, kScaleTopRow, kAxisRow - 1, glyph::kLightVertical);
  console.put(kAxisRow, kAxisColumn, std::string(1, glyph::kLightUpRight));
  draw_run(console, kAxisRow, column_of(1), highest, glyph::kLightHorizontal);
}

void draw_axis_title(Console& console) {
  // The title has 15 characters, its last a blank, one for each scale row.
  for (int i = 0; i < static_cast<int>(kAxisTitle.size()); ++i) {
    console.put(kScaleTopRow + i, kAxisTitleColumn, kAxisTitle.substr(i, 1));
  }
}

void draw_number_digits(Console& console, int highest) {
  // A tens digit stands only under multiples of ten: with a highest number of 49, the digits 1 to
  // 4 go to columns 20, 30, 40 and 50.
  for (int tens = 1; tens * 10 <= highest; ++tens) {
    console.put(kTensRow, column_of(tens * 10), std::to_string(tens));
  }
  for (int number = 1; number <= highest; ++number) {
    console.put(kUnitsRow, column_of(number), std::to_string(number % 10));
  }
}

void draw_bars(Console& console, const HitCounts& hits, const TrendScale& scale, int highest) {
  for (int number = 1; number <= highest; ++number) {
    const char shade = number % 2 == 1 ? glyph::kShadeDark : glyph::kShadeLight;
    const int height = bar_height(hits.of(number), scale);
    // Height 3 fills rows 19, 18 and 17; height 0 draws nothing, since the loop starts below its
    // limit.
    for (int row = kAxisRow - 1; row >= kAxisRow - height; --row) {
      console.put(row, column_of(number), std::string(1, shade));
    }
  }
}

void draw_scale_labels(Console& console, const TrendScale& scale) {
  for (int index = 1; index <= kScaleRows; ++index) {
    const int value = scale_label(index, scale);
    std::string label = str_text(static_cast<float>(value));
    // The text carries a leading blank: " 45" starts at column 7 and ends at 9. " 15000" would
    // start at column 5, so it loses the blank and starts at 6.
    int column = label_end_column(value) - static_cast<int>(label.size()) + 1;
    // A label too long for its place keeps off the axis title: its leading
    // blank goes first.
    if (column <= kAxisTitleColumn) {
      label.erase(0, 1);
      ++column;
    }
    console.put(kScaleTopRow + index - 1, column, label);
  }
}

void draw_average_line(Console& console, float average_hits, const TrendScale& scale,
                       int highest) {
  const int row = average_line_row(average_hits, scale);
  draw_run(console, row, column_of(1), highest, glyph::kLightHorizontal);
  console.put(row, 27, " AVERAGE HIT RATE: " + picture_text_in_full("##.##", average_hits) + " ");
}

}  // namespace quorvix
