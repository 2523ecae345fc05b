/*
 * Checks the cells of one row against a game and fills in a drawing, or gives the first fault as a
 * sentence. read_row() has the date read first, then lets a RowReader write the numbers straight
 * into the drawing under construction. An empty string from a step means success, and each step
 * runs only if the one before it succeeded. The main numbers have to come before the bonus
 * numbers, which are compared with them. After a fault the drawing may be partly filled and is not
 * to be used.
 */
#include "common/history/history_rows.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "common/history/history_format.h"
#include "common/history/history_problems.h"

namespace quorvix {
namespace {

// Compares characters directly, so neither the locale nor a negative char value matters.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool all_digits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), is_digit);
}

// Empty both for a column the map does not have (a negative index) and for one past the end of a
// short row, so callers need no check of their own.
std::string_view cell_at(std::span<const std::string_view> cells, int column) {
  if (column < 0 || column >= static_cast<int>(cells.size())) return {};
  return cells[static_cast<std::size_t>(column)];
}

// A number cell: its value, or the reason it is no number from `lowest` to
// `highest`.
struct NumberCell {
  // Meaningful only while problem is empty.
  int value = 0;
  std::string problem;
};

NumberCell read_number_cell(const std::string& label, std::string_view cell, int lowest,
                            int highest) {
  NumberCell result;
  // Signs, spaces and decimal points are turned away here, so from_chars meets digits alone;
  // leading zeros are fine, and 03 reads as 3.
  if (!all_digits(cell)) {
    result.problem = label + " is " + shown_cell(cell) + ", not a whole number";
    return result;
  }
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), result.value);
  // The overflow test is needed because from_chars leaves value at 0 then: 99999999999 in a bonus
  // cell, where 0 is allowed, would otherwise pass as no bonus.
  if (error == std::errc::result_out_of_range || result.value < lowest || result.value > highest) {
    result.problem = label + " is " + std::string(cell) + ", outside " + std::to_string(lowest) +
                     " to " + std::to_string(highest);
  }
  return result;
}

// Reads the numbers of a row into `drawing`, in the order date, main
// numbers, bonus numbers, drawing of date, stopping at the first fault.
class RowReader {
 public:
  RowReader(std::span<const std::string_view> cells, const ColumnMap& map, const HistoryGame& game,
            HistoryDrawing& drawing)
      : cells_(cells), map_(map), game_(game), drawing_(drawing) {}

  std::string main_numbers() {
    // A column with all six numbers takes precedence over columns of one number each.
    if (map_.column(HistoryField::Numbers) >= 0) return numbers_in_one_cell();
    for (int position = 0; position < 6; ++position) {
      const HistoryField field = main_field(position);
      const std::string_view cell = cell_at(cells_, map_.column(field));
      if (cell.empty()) return map_.label(field) + " is empty";
      const NumberCell number = read_number_cell(map_.label(field), cell, 1, game_.highest);
      if (!number.problem.empty()) return number.problem;
      // Compared one by one with the earlier positions, so the message can name both columns.
      for (int before = 0; before < position; ++before) {
        if (drawing_.main[static_cast<std::size_t>(before)] == number.value) {
          return "the number " + std::to_string(number.value) + " is both " +
                 map_.label(main_field(before)) + " and " + map_.label(field);
        }
      }
      // Fits a byte as long as the game's highest number is at most 255, since the value was
      // checked against it.
      drawing_.main[static_cast<std::size_t>(position)] = static_cast<std::uint8_t>(number.value);
    }
    return "";
  }

  // The bonus number of `field` (or of `kept`, its column of the suite's
  // export), into `value`.
  std::string bonus(HistoryField field, HistoryField kept, std::uint8_t& value) {
    // If the map has neither column, the cell reads as empty and value keeps its 0, meaning none.
    const HistoryField from = map_.column(field) >= 0 ? field : kept;
    const std::string_view cell = cell_at(cells_, map_.column(from));
    if (cell.empty()) return "";
    const NumberCell number = read_number_cell(map_.label(from), cell, 0, game_.highest);
    if (!number.problem.empty()) return number.problem;
    if (number.value == 0) return "";
    // Relies on main_numbers() having filled all six.
    if (std::find(drawing_.main.begin(), drawing_.main.end(), number.value) !=
        drawing_.main.end()) {
      return map_.label(from) + " is " + std::to_string(number.value) +
             ", one of the six main numbers";
    }
    value = static_cast<std::uint8_t>(number.value);
    return "";
  }

  std::string drawing_of_date() {
    const std::string_view cell = cell_at(cells_, map_.column(HistoryField::DrawingOfDate));
    // No column or a blank cell leaves of_date at its default of 1.
    if (cell.empty()) return "";
    // The default limit on drawings caps this number, whatever limits the caller gave for the
    // read.
    const int most = static_cast<int>(HistoryLimits{}.drawings);
    const NumberCell number =
        read_number_cell(map_.label(HistoryField::DrawingOfDate), cell, 1, most);
    if (!number.problem.empty()) return number.problem;
    drawing_.of_date = static_cast<std::uint32_t>(number.value);
    return "";
  }

 private:
  // "03 11 12 14 41 43", "3-11-12-14-41-43" or "3,11,12,14,41,43".
  std::string numbers_in_one_cell() {
    const std::string& label = map_.label(HistoryField::Numbers);
    const std::string_view cell = cell_at(cells_, map_.column(HistoryField::Numbers));
    if (cell.empty()) return label + " is empty";
    constexpr std::string_view kSeparators = " ,-";
    int count = 0;
    // A run of separators counts as one and those at either end are skipped, so "3 - 11" holds two
    // parts.
    std::size_t at = cell.find_first_not_of(kSeparators);
    while (at != std::string_view::npos) {
      // The last part has no separator after it: find_first_of gives npos, which is cut to the
      // cell's size.
      const std::size_t end = std::min(cell.find_first_of(kSeparators, at), cell.size());
      const std::string_view part = cell.substr(at, end - at);
      // A count of 6 here means that a seventh part has begun.
      if (!all_digits(part) || count == 6) {
        return label + " is " + shown_cell(cell) + ", not six whole numbers";
      }
      const NumberCell number = read_number_cell(label, part, 1, game_.highest);
      if (!number.problem.empty()) {
        return label + " holds " + std::string(part) + ", outside 1 to " +
               std::to_string(game_.highest);
      }
      // Searches only the positions filled so far. In "03-11-03" the third part is compared with 3
      // and 11 and is found to be a repeat.
      const auto end_of_read = drawing_.main.begin() + count;
      if (std::find(drawing_.main.begin(), end_of_read, number.value) != end_of_read) {
        return label + " holds " + std::to_string(number.value) + " twice";
      }
      drawing_.main[static_cast<std::size_t>(count++)] = static_cast<std::uint8_t>(number.value);
      at = cell.find_first_not_of(kSeparators, end);
    }
    if (count != 6) return label + " is " + shown_cell(cell) + ", not six whole numbers";
    return "";
  }

  std::span<const std::string_view> cells_;
  const ColumnMap& map_;
  const HistoryGame& game_;
  HistoryDrawing& drawing_;
};

}  // namespace

// Expects a settled date: one still pending has its parts only as written.
Drawing HistoryDrawing::drawing() const {
  Drawing result;
  result.date = mmddyy_text(date);
  for (std::size_t i = 0; i < main.size(); ++i) result.main[i] = main[i];
  result.bonus1 = bonus1;
  result.bonus2 = bonus2;
  return result;
}

bool HistoryDrawing::same_numbers(const HistoryDrawing& other) const {
  // Sorts copies, so the row's order in main is kept. 3 11 12 14 41 43 equals 43 41 14 12 11 3,
  // but the two bonus numbers must match each in its own place.
  std::array<std::uint8_t, 6> mine = main;
  std::array<std::uint8_t, 6> theirs = other.main;
  std::sort(mine.begin(), mine.end());
  std::sort(theirs.begin(), theirs.end());
  return mine == theirs && bonus1 == other.bonus1 && bonus2 == other.bonus2;
}

RowReading read_row(std::span<const std::string_view> cells, const ColumnMap& map,
                    const HistoryGame& game, HistoryDates& dates, int line) {
  RowReading reading;
  reading.drawing.line = static_cast<std::uint32_t>(line);
  // The date goes through `dates` before any number is looked at, so this happens even for a row
  // whose numbers prove bad.
  const HistoryDates::Reading date =
      dates.read(cell_at(cells, map.column(HistoryField::Date)), line);
  if (!date.problem.empty()) {
    reading.problem = date.problem;
    return reading;
  }
  reading.drawing.date = date.date;
  reading.date_pending = date.pending;
  RowReader row(cells, map, game, reading.drawing);
  reading.problem = row.main_numbers();
  if (reading.problem.empty()) {
    reading.problem =
        row.bonus(HistoryField::Bonus, HistoryField::KeptBonus, reading.drawing.bonus1);
  }
  if (reading.problem.empty()) {
    reading.problem =
        row.bonus(HistoryField::Bonus2, HistoryField::KeptBonus2, reading.drawing.bonus2);
  }
  if (reading.problem.empty()) reading.problem = row.drawing_of_date();
  return reading;
}

}  // namespace quorvix
