#include "charts/number_statistics/statistics_table.h"

#include <algorithm>
#include <array>
#include <string>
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

// The hit counts stand in "###" under the four places of "HITS"; a count of
// 1,000 or more fills all four. The places of the widest count beyond those
// four (a count of 10,000 or more: some 36,000 drawings of a game of 29
// numbers with two bonus numbers) widen the column of every block: the label
// "HITS" and every column after it move right by as many places, into the
// blanks at the end of the block.
struct HitsColumn {
  int places = 3;  // of each count, right-aligned
  int shift = 0;   // of "HITS" and of the columns after it
};

constexpr int kHitsLabelPlaces = 4;

HitsColumn hits_column(const NumberStatistics& statistics) {
  int widest = 0;
  for (const NumberLine& line : statistics.numbers) widest = std::max(widest, line.hits);
  const int places = count_places(widest, 3);
  return {places, std::max(0, places - kHitsLabelPlaces)};
}

// The block's header with `shift` blanks more before "HITS" and as many fewer at its end.
std::string header_text(const Block& block, int shift) {
  std::string header(block.header);
  header.insert(header.find("HITS"), static_cast<std::size_t>(shift), ' ');
  header.resize(block.header.size());
  return header;
}

void show_header(Console& console, const Block& block, const HitsColumn& hits) {
  console.color(kBlueOnWhite);
  console.put(kHeaderRow, block.header_column, header_text(block, hits.shift));
}

void show_line(Console& console, const Block& block, const HitsColumn& hits,
               const NumberLine& line) {
  const int row = kTableFirstRow + (line.number - 1) % kNumbersPerBlock;
  console.color(kBrightWhiteOnBlack);
  console.put(row, block.number_column, picture_text("###", static_cast<float>(line.number)));
  console.color(kYellowOnBlack);
  console.put(row, block.hits_column, count_text(line.hits, hits.places));
  console.put(row, block.last_ten_column + hits.shift,
              picture_text("##", static_cast<float>(line.last_ten)));
  console.color(status_colours(line.status));
  console.put(row, block.status_column + hits.shift, status_text(line.status));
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
  const HitsColumn hits = hits_column(statistics);
  for (const NumberLine& line : statistics.numbers) {
    const Block& block = block_of(line.number);
    if (line.number == block.first) {
      if (line.number == kFirstNumberOfPageTwo) turn_page(console);
      show_header(console, block, hits);
    }
    show_line(console, block, hits, line);
  }
}

}  // namespace quorvix
