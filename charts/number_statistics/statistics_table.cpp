#include "charts/number_statistics/statistics_table.h"

#include <array>
#include <string_view>

#include "common/text/numtext.h"
#include "common/ui/colours.h"
#include "common/ui/paint.h"

namespace quorvix {
namespace {

// A column block: its first number, its header and the columns of its lines.
struct Block {
  int first;
  int header_column;
  std::string_view header;
  int number_column;
  int hits_column;
  int last_ten_column;
  int status_column;
};

constexpr int kHeaderRow = 7;

constexpr std::array<Block, 5> kBlocks{{
    {1, 1, "  # HITS L10 SCORE  ", 1, 5, 10, 15},
    {15, 20, " #  HITS L10 SCORE  ", 19, 24, 29, 34},
    {29, 40, " #  HITS L10 SCORE  ", 39, 44, 49, 54},
    {43, 60, " #  HITS L10 SCORE  ", 59, 64, 69, 74},
    {kFirstNumberOfPageTwo, 1, " #  HITS L10 SCORE  ", 1, 5, 10, 15},
}};

const Block& block_of(int number) {
  return kBlocks[static_cast<std::size_t>((number - 1) / kNumbersPerBlock)];
}

Colours status_colours(NumberStatus status) {
  switch (status) {
    case NumberStatus::Due:
      return kLightCyanOnBlack;
    case NumberStatus::Hot:
      return kLightRedOnBlack;
    case NumberStatus::Average:
      break;
  }
  return kWhiteOnBlack;
}

void show_header(Console& console, const Block& block) {
  console.color(kBlueOnWhite);
  console.put(kHeaderRow, block.header_column, block.header);
}

void show_line(Console& console, const Block& block, const NumberLine& line) {
  const int row = kTableFirstRow + (line.number - 1) % kNumbersPerBlock;
  console.color(kBrightWhiteOnBlack);
  console.put(row, block.number_column, picture_text("###", static_cast<float>(line.number)));
  console.color(kYellowOnBlack);
  console.put(row, block.hits_column, picture_text("###", static_cast<float>(line.hits)));
  console.put(row, block.last_ten_column, picture_text("##", static_cast<float>(line.last_ten)));
  console.color(status_colours(line.status));
  console.put(row, block.status_column, status_text(line.status));
}

// The prompt, a key, and the first page cleared for the second.
void turn_page(Console& console) {
  console.color(kCyanOnBlack);
  console.put(22, 24, "< Press Any Key For More Numbers >");
  console.wait_key();
  console.blanks(kHeaderRow, 20, 60);
  blank_rows(console, kTableFirstRow, 22, 1, 79);
}

}  // namespace

void show_statistics_table(Console& console, const NumberStatistics& statistics) {
  for (const NumberLine& line : statistics.numbers) {
    const Block& block = block_of(line.number);
    if (line.number == block.first) {
      if (line.number == kFirstNumberOfPageTwo) turn_page(console);
      show_header(console, block);
    }
    show_line(console, block, line);
  }
}

}  // namespace quorvix
