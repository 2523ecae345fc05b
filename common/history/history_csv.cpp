/*
 * Writes drawings out as CSV text. history_columns() looks through the drawings to learn which
 * optional columns they need, and history_csv() builds the header and the rows from that answer.
 * Both should get the same drawings, or a recorded bonus number or a repeated date may go without
 * its column.
 */
#include "common/history/history_csv.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "common/game/drawing_text.h"

namespace quorvix {
namespace {

// Whether two of the drawings share a date.
bool repeats_a_date(const std::vector<Drawing>& drawings) {
  // Sorting views brings equal dates together while the drawings keep their own order.
  std::vector<std::string_view> dates;
  dates.reserve(drawings.size());
  for (const Drawing& drawing : drawings) dates.emplace_back(drawing.date);
  std::sort(dates.begin(), dates.end());
  return std::adjacent_find(dates.begin(), dates.end()) != dates.end();
}

}  // namespace

std::string iso_date(const CalendarDate& date) {
  return std::to_string(date.year) + "-" + two_digits(date.month) + "-" + two_digits(date.day);
}

std::string iso_date_of(std::string_view mmddyy) {
  const std::optional<CalendarDate> date = stored_date(mmddyy);
  return date ? iso_date(*date) : std::string(mmddyy);
}

HistoryColumns history_columns(BonusPositions game, const std::vector<Drawing>& drawings) {
  HistoryColumns columns{.bonus = game.first, .bonus2 = game.second};
  for (const Drawing& drawing : drawings) {
    // A kept column is set only for a position the game lacks, so it never joins the plain column
    // of the same position.
    columns.kept_bonus = columns.kept_bonus || (!game.first && drawing.bonus1 != 0);
    columns.kept_bonus2 = columns.kept_bonus2 || (!game.second && drawing.bonus2 != 0);
  }
  columns.drawing_of_date = repeats_a_date(drawings);
  return columns;
}

std::string history_csv(const std::vector<Drawing>& drawings, HistoryColumns columns) {
  std::string text = "date,n1,n2,n3,n4,n5,n6";
  if (columns.bonus) text += ",bonus";
  if (columns.bonus2) text += ",bonus2";
  if (columns.kept_bonus) text += ",kept_bonus";
  if (columns.kept_bonus2) text += ",kept_bonus2";
  if (columns.drawing_of_date) text += ",drawing_of_date";
  text += '\n';
  auto bonus_cell = [](int value) { return value == 0 ? std::string() : std::to_string(value); };
  std::unordered_map<std::string, int> drawings_of_date;
  for (const Drawing& drawing : drawings) {
    text += iso_date_of(drawing.date);
    for (int number : drawing.main) text += "," + std::to_string(number);
    // One cell serves either column, so rows line up with the header only while at most one of the
    // pair is set.
    if (columns.bonus || columns.kept_bonus) text += "," + bonus_cell(drawing.bonus1);
    if (columns.bonus2 || columns.kept_bonus2) text += "," + bonus_cell(drawing.bonus2);
    // A date not met before starts at 0, so its first drawing gets 1, the next 2.
    if (columns.drawing_of_date) text += "," + std::to_string(++drawings_of_date[drawing.date]);
    text += '\n';
  }
  return text;
}

}  // namespace quorvix
