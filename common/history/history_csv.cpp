#include "common/history/history_csv.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/files/lineform.h"
#include "common/game/drawing_text.h"

namespace quorvix {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kMainNumbers = 6;
constexpr std::string_view kColumnsRule =
    "a history begins with the row date,n1,n2,n3,n4,n5,n6 and may add bonus and bonus2";

// Where each named column stands in a row (-1: the history lacks it).
struct ColumnPlaces {
  int date = -1;
  std::array<int, kMainNumbers> main{-1, -1, -1, -1, -1, -1};
  int bonus = -1;
  int bonus2 = -1;
  int count = 0;  // the columns of the header
};

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string lower(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return result;
}

// A line cut into cells, or the reason it cannot be.
struct SplitLine {
  std::vector<std::string> cells;
  std::string problem;
};

// One cell in double quotes from `at` (on the opening quote), up to the comma
// after it; `at` ends past that comma or at the end of the line.
std::optional<std::string> quoted_cell(std::string_view line, std::size_t& at) {
  std::string cell;
  for (++at; at < line.size(); ++at) {
    if (line[at] != '"') {
      cell += line[at];
    } else if (at + 1 < line.size() && line[at + 1] == '"') {
      cell += '"';
      ++at;
    } else {
      break;
    }
  }
  if (at >= line.size()) return std::nullopt;
  ++at;
  while (at < line.size() && is_blank(line[at])) ++at;
  if (at < line.size() && line[at] != ',') return std::nullopt;
  return cell;
}

SplitLine split_line(std::string_view line) {
  SplitLine split;
  std::size_t at = 0;
  for (;;) {
    while (at < line.size() && is_blank(line[at])) ++at;
    if (at < line.size() && line[at] == '"') {
      std::optional<std::string> cell = quoted_cell(line, at);
      if (!cell) {
        split.problem = "a cell in double quotes is not closed before its comma or the line end";
        return split;
      }
      split.cells.push_back(std::string(trimmed(*cell)));
    } else {
      const std::size_t comma = line.find(',', at);
      const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
      split.cells.emplace_back(trimmed(line.substr(at, end - at)));
      at = end;
    }
    if (at >= line.size()) return split;
    ++at;  // the comma
  }
}

bool all_empty(const std::vector<std::string>& cells) {
  return std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); });
}

// The lines of the text, without their LF or CR LF.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The place of column `name` in `places`, or null for a name of no column.
int* place_of(ColumnPlaces& places, const std::string& name) {
  if (name == "date") return &places.date;
  if (name == "bonus") return &places.bonus;
  if (name == "bonus2") return &places.bonus2;
  if (name.size() == 2 && name[0] == 'n' && name[1] >= '1' && name[1] <= '6') {
    return &places.main[static_cast<std::size_t>(name[1] - '1')];
  }
  return nullptr;
}

[[noreturn]] void refuse_header(int line, std::string reason) {
  throw HistoryHeaderError(LineProblem{line, std::move(reason)});
}

// Empty cells that end the header row (a spreadsheet's trailing commas) name
// no column; the rows may hold empty cells there too.
ColumnPlaces header_places(std::vector<std::string> cells, int line) {
  while (!cells.empty() && cells.back().empty()) cells.pop_back();
  ColumnPlaces places;
  places.count = static_cast<int>(cells.size());
  for (int i = 0; i < places.count; ++i) {
    const std::string name = lower(cells[static_cast<std::size_t>(i)]);
    if (name.empty()) {
      refuse_header(line, "the header row gives column " + std::to_string(i + 1) + " no name");
    }
    int* place = place_of(places, name);
    if (place == nullptr && i == 0 && !name.empty() && name[0] >= '0' && name[0] <= '9') {
      refuse_header(line, "the history has no header row: " + std::string(kColumnsRule));
    }
    if (place == nullptr) {
      refuse_header(line, "the header row names the column " + shown_field(name) +
                              "; the columns of a history are date, n1 to n6, bonus and bonus2");
    }
    if (*place >= 0) refuse_header(line, "the header row names the column " + name + " twice");
    *place = i;
  }
  std::string missing;
  auto need = [&](int place, std::string_view name) {
    if (place >= 0) return;
    missing += missing.empty() ? "" : ", ";
    missing += name;
  };
  need(places.date, "date");
  const char* main_names[] = {"n1", "n2", "n3", "n4", "n5", "n6"};
  for (int i = 0; i < kMainNumbers; ++i)
    need(places.main[static_cast<std::size_t>(i)], main_names[i]);
  if (!missing.empty()) {
    refuse_header(line, "the header row lacks " + missing + " (" + std::string(kColumnsRule) + ")");
  }
  return places;
}

std::string cell_at(const std::vector<std::string>& cells, int place) {
  if (place < 0 || place >= static_cast<int>(cells.size())) return "";
  return cells[static_cast<std::size_t>(place)];
}

HistoryRow row_of(const std::vector<std::string>& cells, const ColumnPlaces& places, int line) {
  HistoryRow row;
  row.line = line;
  row.date = cell_at(cells, places.date);
  for (int i = 0; i < kMainNumbers; ++i) {
    row.main[static_cast<std::size_t>(i)] =
        cell_at(cells, places.main[static_cast<std::size_t>(i)]);
  }
  row.bonus = cell_at(cells, places.bonus);
  row.bonus2 = cell_at(cells, places.bonus2);
  return row;
}

// A non-empty cell beyond the header's columns: the row does not fit them.
bool runs_past_header(const std::vector<std::string>& cells, int columns) {
  for (std::size_t i = static_cast<std::size_t>(columns); i < cells.size(); ++i) {
    if (!cells[i].empty()) return true;
  }
  return false;
}

}  // namespace

HistoryHeaderError::HistoryHeaderError(LineProblem header_problem)
    : std::runtime_error(header_problem.reason), problem(std::move(header_problem)) {}

HistoryTable read_history_csv(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const std::vector<std::string_view> lines = lines_of(text);
  HistoryTable table;
  std::optional<ColumnPlaces> places;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    SplitLine split = split_line(lines[i]);
    if (!places) {
      if (split.problem.empty() && all_empty(split.cells)) continue;
      if (!split.problem.empty()) refuse_header(line, "the header row: " + split.problem);
      places = header_places(split.cells, line);
      continue;
    }
    if (!split.problem.empty()) {
      table.problems.push_back({line, split.problem});
    } else if (all_empty(split.cells)) {
      continue;
    } else if (runs_past_header(split.cells, places->count)) {
      table.problems.push_back({line, "the row has " + std::to_string(split.cells.size()) +
                                          " cells, more than the " + std::to_string(places->count) +
                                          " columns of the header"});
    } else {
      table.rows.push_back(row_of(split.cells, *places, line));
    }
  }
  if (!places) refuse_header(1, "the history is empty: it holds no header row");
  return table;
}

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
    columns.bonus = columns.bonus || drawing.bonus1 != 0;
    columns.bonus2 = columns.bonus2 || drawing.bonus2 != 0;
  }
  return columns;
}

std::string history_csv(const std::vector<Drawing>& drawings, HistoryColumns columns) {
  std::string text = "date,n1,n2,n3,n4,n5,n6";
  if (columns.bonus) text += ",bonus";
  if (columns.bonus2) text += ",bonus2";
  text += '\n';
  auto bonus_cell = [](int value) { return value == 0 ? std::string() : std::to_string(value); };
  for (const Drawing& drawing : drawings) {
    text += iso_date_of(drawing.date);
    for (int number : drawing.main) text += "," + std::to_string(number);
    if (columns.bonus) text += "," + bonus_cell(drawing.bonus1);
    if (columns.bonus2) text += "," + bonus_cell(drawing.bonus2);
    text += '\n';
  }
  return text;
}

}  // namespace quorvix
