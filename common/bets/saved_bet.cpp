/*
 * Turns a bet into its file text and reads it back under checks. Writing formats the whole text
 * first and then replaces the file in one call. Reading takes the four fields of the first line,
 * tests them against the table of systems, and only then reads the numbers, because the size field
 * decides how many are expected. Failed checks go through the field reader, which raises the
 * error.
 */
#include "common/bets/saved_bet.h"

#include "common/bets/systems.h"
#include "common/files/lineform.h"
#include "common/files/textfile.h"

namespace quorvix {
namespace {

// The system a saved letter names; a wheel system only (the straight six is
// never saved).
const WheelSystem& saved_system(const FieldReader& fields, const std::string& letter) {
  // The length test comes first, so letter[0] is read only from a text of exactly one character.
  const WheelSystem* system = letter.size() == 1 ? system_of_letter(letter[0]) : nullptr;
  if (!system || system->straight_six()) {
    fields.reject_field("the system letter " + shown_field(letter) +
                        " names no wheeling system (B to T)");
  }
  return *system;
}

// Letter C, for example, demands 8 and 28. Passing this also bounds the reading loop, since the
// size then equals one from the table.
void check_counts(const FieldReader& fields, const SavedBet& bet, const WheelSystem& system) {
  if (bet.size != system.size || bet.games != system.games) {
    fields.reject_field("system " + std::string(1, system.letter) + " has " +
                        std::to_string(system.size) + " numbers and " +
                        std::to_string(system.games) + " games, not " + std::to_string(bet.size) +
                        " and " + std::to_string(bet.games));
  }
}

int read_number(FieldReader& fields, const SavedBet& bet, int highest) {
  if (fields.at_end()) {
    fields.reject_line(fields.line(), "the file ends after " + std::to_string(bet.numbers.size()) +
                                          " of its " + std::to_string(bet.size) + " numbers");
  }
  const int number = fields.read_whole();
  if (number < 1 || number > highest) {
    fields.reject_field("the number " + std::to_string(number) + " lies outside 1 to " +
                        std::to_string(highest));
  }
  return number;
}

}  // namespace

// The size is written from its own field and not counted from the numbers, so the two must agree
// for the text to read back.
std::string saved_bet_text(const SavedBet& bet) {
  std::string text = LineWriter()
                         .integer(bet.size)
                         .integer(bet.games)
                         .text(bet.bonus_answer)
                         .text(bet.letter)
                         .finish();
  for (int number : bet.numbers) text += LineWriter().integer(number).finish();
  return text;
}

void write_saved_bet(const SuiteDir& suite, const SavedBet& bet) {
  replace_file(suite.file(kSavedBetFile), saved_bet_text(bet));
}

SavedBet read_saved_bet(const SuiteDir& suite, int highest) {
  const std::filesystem::path path = suite.file(kSavedBetFile);
  // The path relative to the suite directory keeps error messages short.
  return read_saved_bet_file(path, path.lexically_relative(suite.root()).string(), highest);
}

SavedBet read_saved_bet_file(const std::filesystem::path& path, const std::string& source,
                             int highest) {
  FieldReader fields(open_for_reading(path), source);
  SavedBet bet;
  bet.size = fields.read_whole();
  bet.games = fields.read_whole();
  bet.bonus_answer = fields.read_text();
  bet.letter = fields.read_text();
  // The letter is checked before the counts, as saved_system must first supply the system they are
  // compared with.
  check_counts(fields, bet, saved_system(fields, bet.letter));
  while (static_cast<int>(bet.numbers.size()) < bet.size) {
    bet.numbers.push_back(read_number(fields, bet, highest));
  }
  return bet;
}

}  // namespace quorvix
