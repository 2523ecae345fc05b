/*
 * Decides what each column of a header row is for, or refuses the file with a message that says
 * why. map_columns drops the empty cells at the end and hands the rest to a HeaderMapper. Its
 * map() settles a field for each column, places the columns one after another in map_, then checks
 * the whole for doubles and gaps. A failed check leaves by refuse(), so a map that is returned has
 * a date and six main numbers, singly or in one cell.
 */
#include "common/history/column_map.h"

#include <algorithm>

#include "common/history/history_problems.h"
#include "common/text/printable.h"

namespace quorvix {
namespace {

// How many header names a message lists before it stops.
constexpr std::size_t kNamesListed = 16;

// The field whose place in a drawing `field` fills: two fields of one place
// cannot both have a column (a kept bonus number is the bonus number).
HistoryField place_of(HistoryField field) {
  // Without this a file with both a bonus and a kept_bonus column would pass, and two columns
  // would supply one bonus number.
  if (field == HistoryField::KeptBonus) return HistoryField::Bonus;
  if (field == HistoryField::KeptBonus2) return HistoryField::Bonus2;
  return field;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The header names as a message lists them: "A", "B", ...
std::string listed_names(std::span<const std::string_view> header) {
  std::string names;
  for (std::size_t i = 0; i < header.size() && i < kNamesListed; ++i) {
    names += (i == 0 ? "" : ", ") + shown_cell(header[i]);
  }
  if (header.size() > kNamesListed) names += ", ...";
  return names;
}

// The name of column `i` in messages.
std::string column_text(std::span<const std::string_view> header, std::size_t i) {
  if (header[i].empty()) return "column " + std::to_string(i + 1) + " (no name)";
  return shown_cell(header[i]);
}

// The name of an ignored column in the summary's list: as it stands, without quotes.
std::string listed_column(std::span<const std::string_view> header, std::size_t i) {
  if (header[i].empty()) return "column " + std::to_string(i + 1) + " (no name)";
  const std::string shown = shown_cell(header[i]);
  return shown.substr(1, shown.size() - 2);
}

// The header, format and game are held without a copy, so they must outlive the mapper. The lists
// in map_ only grow, so map() is to be called once per object.
class HeaderMapper {
 public:
  HeaderMapper(std::span<const std::string_view> header, const HistoryFormat& format,
               const HistoryGame& game, int line)
      : header_(header), format_(format), game_(game), line_(line) {
    map_.columns = static_cast<int>(header.size());
    // ColumnMap starts column_of at 0, which is a real column, so each field must be set to -1
    // before take looks for rivals.
    map_.column_of.fill(-1);
    for (std::size_t i = 0; i < kHistoryFields; ++i) {
      map_.labels[i] = std::string(field_name(static_cast<HistoryField>(i)));
    }
  }

  ColumnMap map() {
    require_option_names();
    std::vector<std::optional<HistoryField>> fields(header_.size());
    for (std::size_t i = 0; i < header_.size(); ++i) fields[i] = field_of_column(i);
    // Comes before the placing so that a file without a header gets this message and not one about
    // missing columns. It needs the fields of all columns, hence the separate loop above.
    refuse_a_row_of_data(fields);
    for (std::size_t i = 0; i < header_.size(); ++i) {
      if (!fields[i]) {
        map_.ignored.push_back(listed_column(header_, i));
        continue;
      }
      if (!beyond_the_game(*fields[i], i)) take(*fields[i], i);
    }
    refuse_numbers_twice();
    refuse_missing();
    return map_;
  }

 private:
  [[noreturn]] void refuse(std::string reason) const {
    throw HistoryFileError({line_, std::move(reason)});
  }

  bool is_ignored(std::string_view name) const {
    const std::string wanted = comparable_name(name);
    return std::any_of(
        format_.ignored.begin(), format_.ignored.end(),
        [&](const std::string& ignored) { return comparable_name(ignored) == wanted; });
  }

  bool in_header(std::string_view name) const {
    const std::string wanted = comparable_name(name);
    return std::any_of(header_.begin(), header_.end(),
                       [&](std::string_view cell) { return comparable_name(cell) == wanted; });
  }

  void require_option_names() const {
    // A misspelt option would otherwise have no effect and the user would not learn of it. Names
    // are compared in comparable form, so --column n1=ball_1 finds the header "Ball 1".
    for (const ColumnChoice& choice : format_.columns) {
      if (in_header(choice.header)) continue;
      refuse("--column " + std::string(field_name(choice.field)) + "=" +
             option_argument(choice.header) +
             " names no column of the header row (its columns: " + listed_names(header_) + ")");
    }
    for (const std::string& ignored : format_.ignored) {
      if (in_header(ignored)) continue;
      refuse("--ignore " + option_argument(ignored) +
             " names no column of the header row (its columns: " + listed_names(header_) + ")");
    }
  }

  std::optional<HistoryField> field_of_column(std::size_t i) const {
    const std::string_view name = header_[i];
    // --ignore is looked at first, so it wins over a --column for the same header and over the
    // names table.
    if (name.empty() || is_ignored(name)) return std::nullopt;
    const std::string wanted = comparable_name(name);
    // The user's choice wins over the table: with --column n1=Bonus the column "Bonus" feeds n1,
    // though the table would make it the bonus number.
    for (const ColumnChoice& choice : format_.columns) {
      if (comparable_name(choice.header) == wanted) return choice.field;
    }
    return field_of_header(name);
  }

  // A first row that names no date and begins with a figure is a drawing:
  // the header row is missing.
  void refuse_a_row_of_data(const std::vector<std::optional<HistoryField>>& fields) const {
    // A date column anywhere clears the row, even if its first name starts with a figure. Without
    // one, a first cell such as 7 is taken for a value; an empty one, or one that starts
    // otherwise, leaves the matter to refuse_missing.
    const bool dated = std::find(fields.begin(), fields.end(), HistoryField::Date) != fields.end();
    if (dated || header_.empty() || header_.front().empty() || !is_digit(header_.front().front())) {
      return;
    }
    refuse(
        "the history has no header row: a history begins with the row date,n1,n2,n3,n4,n5,n6 "
        "and may add bonus and bonus2");
  }

  // A column of numbers the game does not draw is no field: the rows are
  // checked for a number in it.
  bool beyond_the_game(HistoryField field, std::size_t i) {
    std::string what;
    if (field == HistoryField::ExtraNumber) {
      what = "a number (";
    } else if (field == HistoryField::Bonus && !game_.bonus.first) {
      what = "a bonus number (";
    } else if (field == HistoryField::Bonus2 && !game_.bonus.second) {
      what = "a second bonus number (";
    } else {
      // Kept bonus fields end here too, so such a column is mapped even when the game draws no
      // bonus number.
      return false;
    }
    // The message is stored in two halves because the number and its line are known only once the
    // rows are read. For an extra number even 0 counts as a number; for a bonus column it means
    // none.
    map_.unused.push_back({.column = static_cast<int>(i),
                           .zero_is_none = field != HistoryField::ExtraNumber,
                           .before = "the column " + column_text(header_, i) + " holds " + what,
                           .after = "), which the game (" + game_text(game_) +
                                    ") does not draw; --ignore " + option_argument(header_[i]) +
                                    " leaves it out"});
    // It holds no number (or the file is refused): it is left out.
    map_.ignored.push_back(listed_column(header_, i));
    return true;
  }

  void take(HistoryField field, std::size_t i) {
    const HistoryField place = place_of(field);
    // Looks through the fields placed so far for one of the same place. With "Bonus" at index 7
    // already in column_of, a "Supp 1" at index 8 has the same place and is refused.
    for (std::size_t f = 0; f < kHistoryFields; ++f) {
      const int other = map_.column_of[f];
      if (other < 0 || place_of(static_cast<HistoryField>(f)) != place) continue;
      refuse("the columns " + column_text(header_, static_cast<std::size_t>(other)) + " and " +
             column_text(header_, i) + " would both be " + std::string(field_name(field)) +
             "; --ignore the one that is not, or name the one that is with --column " +
             std::string(field_name(field)) + "=HEADER");
    }
    const auto f = static_cast<std::size_t>(field);
    map_.column_of[f] = static_cast<int>(i);
    // A header that differs only in case or separators adds nothing: "N_3" keeps the label n3,
    // while "Ball 3" makes it n3 ("Ball 3").
    if (comparable_name(header_[i]) != comparable_name(field_name(field))) {
      map_.labels[f] += " (" + shown_cell(header_[i]) + ")";
    }
  }

  void refuse_numbers_twice() const {
    const int numbers = map_.column(HistoryField::Numbers);
    if (numbers < 0) return;
    for (int position = 0; position < 6; ++position) {
      const int single = map_.column(main_field(position));
      if (single < 0) continue;
      refuse("the main numbers would come both from " +
             column_text(header_, static_cast<std::size_t>(numbers)) + " (all six) and from " +
             column_text(header_, static_cast<std::size_t>(single)) +
             "; --ignore the one that is not meant");
    }
  }

  void refuse_missing() const {
    std::vector<std::string> missing;
    if (map_.column(HistoryField::Date) < 0) missing.emplace_back("date");
    // A numbers column stands for n1 to n6, so they are asked for only without it. Bonus columns
    // are never required.
    if (map_.column(HistoryField::Numbers) < 0) {
      for (int position = 0; position < 6; ++position) {
        if (map_.column(main_field(position)) < 0) {
          missing.emplace_back(field_name(main_field(position)));
        }
      }
    }
    if (missing.empty()) return;
    std::string list;
    for (std::size_t i = 0; i < missing.size(); ++i) {
      // With n2, n5 and n6 missing the list reads "n2, n5 and n6", and the advice below uses the
      // first, --column n2=HEADER.
      list += (i == 0 ? "" : i + 1 == missing.size() ? " and " : ", ") + missing[i];
    }
    refuse("the header row has no column for " + list + " (its columns: " + listed_names(header_) +
           "); name the columns with --column " + missing.front() +
           "=HEADER (the fields are date, n1 to n6, numbers, bonus and bonus2), or rename them in "
           "the file");
  }

  std::span<const std::string_view> header_;
  const HistoryFormat& format_;
  const HistoryGame& game_;
  int line_;
  ColumnMap map_;
};

// The header without the empty cells that end it (a spreadsheet's trailing
// delimiters name no column).
std::span<const std::string_view> without_trailing_empty(std::span<const std::string_view> header) {
  std::size_t size = header.size();
  while (size > 0 && header[size - 1].empty()) --size;
  // An empty cell between two names stays, so the indexes of the columns after it still match the
  // rows.
  return header.first(size);
}

}  // namespace

ColumnMap map_columns(std::span<const std::string_view> header, const HistoryFormat& format,
                      const HistoryGame& game, int line) {
  return HeaderMapper(without_trailing_empty(header), format, game, line).map();
}

int known_columns(std::span<const std::string_view> header, const HistoryFormat& format) {
  int known = 0;
  for (std::string_view name : header) {
    const std::string wanted = comparable_name(name);
    const bool chosen =
        std::any_of(format.columns.begin(), format.columns.end(),
                    [&](const ColumnChoice& c) { return comparable_name(c.header) == wanted; });
    if (!name.empty() && (chosen || field_of_header(name))) ++known;
  }
  return known;
}

std::string option_argument(std::string_view name) {
  const bool bare = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) || c == '_' ||
           c == '.' || c == '-';
  });
  if (bare) return std::string(name);
  std::string quoted = "\"";
  for (char c : name) {
    // These four keep a special meaning inside double quotes in a POSIX shell, so each gets a
    // backslash: a$b becomes "a\$b".
    if (c == '"' || c == '\\' || c == '$' || c == '`') quoted += '\\';
    quoted += c;
  }
  return printable(quoted + "\"");
}

}  // namespace quorvix
