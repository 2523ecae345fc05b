/*
 * Turns a header name or an option's field name into a HistoryField. Names are first reduced to
 * comparable form, the form the tables of synonyms are written in. field_of_header tries the whole
 * names, then a prefix with a number; field_of_option knows no synonyms and compares with the
 * fields' own names. The order of the enum matters: field_name, main_field and the loop in
 * field_of_option all count along it.
 */
#include "common/history/column_names.h"

#include <algorithm>
#include <array>
#include <span>

namespace quorvix {
namespace {

// Indexed by the enum's value, so an entry must move, come or go together with its enumerator.
constexpr std::array<std::string_view, kHistoryFields> kFieldNames{"date",
                                                                   "n1",
                                                                   "n2",
                                                                   "n3",
                                                                   "n4",
                                                                   "n5",
                                                                   "n6",
                                                                   "numbers",
                                                                   "bonus",
                                                                   "bonus2",
                                                                   "kept_bonus",
                                                                   "kept_bonus2",
                                                                   "drawing_of_date",
                                                                   "extra number"};

// An entry's name must be lower case and free of blanks, "_", "-" and "#", or it can never match.
struct NamedField {
  std::string_view name;  // comparable
  HistoryField field;
};

// Names that stand alone (no number after them).
constexpr NamedField kWholeNames[] = {
    {"date", HistoryField::Date},
    {"drawdate", HistoryField::Date},
    {"drawingdate", HistoryField::Date},
    {"datedrawn", HistoryField::Date},
    {"datum", HistoryField::Date},
    {"ziehungsdatum", HistoryField::Date},
    {"fecha", HistoryField::Date},
    {"numbers", HistoryField::Numbers},
    {"winningnumbers", HistoryField::Numbers},
    {"numbersdrawn", HistoryField::Numbers},
    {"drawnnumbers", HistoryField::Numbers},
    {"mainnumbers", HistoryField::Numbers},
    {"balls", HistoryField::Numbers},
    {"lottozahlen", HistoryField::Numbers},
    {"gewinnzahlen", HistoryField::Numbers},
    {"bonus", HistoryField::Bonus},
    {"bonusnumber", HistoryField::Bonus},
    {"bonusball", HistoryField::Bonus},
    {"supplementary", HistoryField::Bonus},
    {"supplementarynumber", HistoryField::Bonus},
    {"zusatzzahl", HistoryField::Bonus},
    {"additionalnumber", HistoryField::Bonus},
    {"keptbonus", HistoryField::KeptBonus},
    {"keptbonus2", HistoryField::KeptBonus2},
    {"drawingofdate", HistoryField::DrawingOfDate},
    {"superzahl", HistoryField::ExtraNumber},
    {"supernumber", HistoryField::ExtraNumber},
    {"powerball", HistoryField::ExtraNumber},
    {"megaball", HistoryField::ExtraNumber},
};

// Names followed by the number of the ball: "ball 3".
constexpr std::string_view kMainPrefixes[] = {
    "n",          "ball", "number",    "num",       "numberdrawn", "drawnnumber", "winningnumber",
    "mainnumber", "zahl", "lottozahl", "gewinnzahl"};
// A plain "bonus" is found among the whole names; "bonus1" is found here and gives the same field.
constexpr std::string_view kBonusPrefixes[] = {"bonus",         "bonusnumber",         "bonusball",
                                               "supplementary", "supplementarynumber", "supp"};

bool contains(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The field of a name followed by a number: "ball3", "supplementary2".
std::optional<HistoryField> numbered_field(std::string_view name) {
  // Ends at the start of the trailing figures: for "ball12" it is 4, which gives the prefix "ball"
  // and the number "12".
  std::size_t digits = name.size();
  while (digits > 0 && is_digit(name[digits - 1])) --digits;
  const std::string_view prefix = name.substr(0, digits);
  const std::string_view number = name.substr(digits);
  // "ball07" and "ball123" name no field. With one or two figures and no leading 0 the value is 1
  // to 99, so stoi cannot fail.
  if (prefix.empty() || number.empty() || number.size() > 2 || number.front() == '0') {
    return std::nullopt;
  }
  const int value = std::stoi(std::string(number));
  if (contains(kMainPrefixes, prefix)) {
    // main_field counts from 0, so ball 6 is position 5; ball 7 is an extra number.
    return value <= 6 ? main_field(value - 1) : HistoryField::ExtraNumber;
  }
  if (contains(kBonusPrefixes, prefix)) {
    if (value == 1) return HistoryField::Bonus;
    return value == 2 ? HistoryField::Bonus2 : HistoryField::ExtraNumber;
  }
  return std::nullopt;
}

}  // namespace

HistoryField main_field(int position) {
  // Works only while N1 to N6 stand next to each other in the enum. The position is not checked: 6
  // would give Numbers.
  return static_cast<HistoryField>(static_cast<int>(HistoryField::N1) + position);
}

std::string_view field_name(HistoryField field) {
  return kFieldNames[static_cast<std::size_t>(field)];
}

std::string comparable_name(std::string_view header) {
  std::string name;
  name.reserve(header.size());
  for (char c : header) {
    if (c == ' ' || c == '\t' || c == '_' || c == '-' || c == '#') continue;
    // Only A to Z are lowered, and other characters stay, so "No. 1" becomes "no.1".
    name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return name;
}

std::optional<HistoryField> field_of_header(std::string_view header) {
  const std::string name = comparable_name(header);
  // "keptbonus2" has to be found here, as "keptbonus" is in neither prefix list.
  for (const NamedField& named : kWholeNames) {
    if (named.name == name) return named.field;
  }
  return numbered_field(name);
}

std::optional<HistoryField> field_of_option(std::string_view name) {
  const std::string wanted = comparable_name(name);
  // Stops at Bonus2, so kept_bonus, drawing_of_date and the extra number cannot be chosen.
  // "Bonus-2" matches, "ball 2" does not.
  for (std::size_t i = 0; i <= static_cast<std::size_t>(HistoryField::Bonus2); ++i) {
    const auto field = static_cast<HistoryField>(i);
    if (comparable_name(field_name(field)) == wanted) return field;
  }
  return std::nullopt;
}

}  // namespace quorvix
