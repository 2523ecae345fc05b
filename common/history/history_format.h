// What the user may tell the import about a history's form, where it cannot
// be found from the file itself or is found wrongly (zynmenu import's
// --delimiter, --date-format, --column and --ignore), and the sizes past
// which a file is no history the import reads.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/history/column_names.h"

namespace quorvix {

// The order of the parts of a date written in figures.
enum class DateOrder {
  DayMonthYear,  // DMY: 02/11/2024 is 2 November 2024
  MonthDayYear,  // MDY: 02/11/2024 is 11 February 2024
  YearMonthDay,  // YMD: 2024/11/02
};

// A column the names table does not know, or knows as another field:
// --column n1="Erste Zahl".
struct ColumnChoice {
  HistoryField field = HistoryField::Date;
  std::string header;  // as the user gave it; matched as header names are
};

struct HistoryFormat {
  // The character between cells; unset: found from the header row (a comma,
  // a semicolon or a tab).
  std::optional<char> delimiter;
  // The order of every date written in figures; unset: year first for a
  // date that begins with a four-digit year, and for the others decided by
  // the rows of the whole file.
  std::optional<DateOrder> date_order;
  std::vector<ColumnChoice> columns;
  // Header names of columns left out, whatever the names table says of them.
  std::vector<std::string> ignored;
};

// The largest file, line and history the import reads. A history of a
// million drawings in the plain form is about 30 MB; a lottery's own
// download, with its other columns and a row per prize level, some times
// that.
struct HistoryLimits {
  std::size_t file_bytes = std::size_t{256} << 20;  // 256 MiB
  std::size_t line_bytes = std::size_t{64} << 10;   // 64 KiB
  std::size_t drawings = 1'000'000;                 // also the most a database may hold after it
};

}  // namespace quorvix
