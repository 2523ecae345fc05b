// Feeds arbitrary bytes to the history reader, as `zynmenu import` reads a
// file: the first byte picks the options (a date order, a delimiter, a column
// ignored), the rest is the file. Whatever the bytes, the reader ends with
// drawings or a refusal (HistoryFileError, or bad rows), never a crash; the
// same file in pieces of any size reads the same; and a database it accepts,
// exported and read again, is the same database.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/history/history_csv.h"
#include "common/history/history_reader.h"
#include "common/history/import_plan.h"

namespace {

using namespace quorvix;

void require(bool condition) {
  if (!condition) std::abort();
}

const HistoryGame kGame{.highest = 70, .bonus = kBothBonusPositions};
const HistoryLimits kLimits{.file_bytes = 1 << 20, .line_bytes = 4096, .drawings = 2000};

HistoryFormat format_of(std::uint8_t choice) {
  HistoryFormat format;
  if (choice & 0x03) format.date_order = static_cast<DateOrder>((choice & 0x03) - 1);
  if (choice & 0x04) format.delimiter = ";,\t"[(choice >> 3) % 3];
  if (choice & 0x20) format.ignored = {"Superzahl"};
  if (choice & 0x40) format.columns = {{HistoryField::N1, "first"}};
  return format;
}

// The drawings of the file, or none when it is refused in any way.
std::vector<Drawing> drawings_of(PieceReader input, const HistoryFormat& format, bool& refused) {
  refused = true;
  try {
    ImportPlan plan =
        plan_import(read_history(std::move(input), format, kGame, kLimits), kGame, {}, {});
    if (plan.refused()) return {};
    refused = false;
    return plan.drawings;
  } catch (const HistoryFileError&) {
    return {};
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);
  const HistoryFormat format = format_of(data[0]);
  bool refused = true;
  const std::vector<Drawing> drawings = drawings_of(pieces_of_text(content), format, refused);
  bool refused_in_pieces = true;
  const std::size_t piece = data[0] % 13 + 1;
  require(drawings_of(pieces_of_text(content, piece), format, refused_in_pieces) == drawings);
  require(refused_in_pieces == refused);
  if (refused) return 0;
  const std::string again = history_csv(drawings, history_columns(kGame.bonus, drawings));
  bool refused_again = true;
  require(drawings_of(pieces_of_text(again), {}, refused_again) == drawings);
  require(!refused_again);
  return 0;
}
