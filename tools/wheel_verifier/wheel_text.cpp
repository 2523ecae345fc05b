/*
 * Turns the text of a wheel file into games, one CR LF line at a time. Each line yields either a
 * game or one message, so a faulty line does not hide faults further down. Within a line the
 * fields are parsed first, then counted, then checked for range and duplicates, and the first
 * fault found ends that line.
 */
#include "tools/wheel_verifier/wheel_text.hpp"

#include <algorithm>

namespace quorvix::wheel_check {

namespace {

bool plain_decimal(std::string_view field) {
  // At most three digits, which keeps std::stoi within range. A single 0 passes here and is
  // refused by the later range test, while 07 is refused at once.
  if (field.empty() || field.size() > 3 || (field.size() > 1 && field[0] == '0')) return false;
  return std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The fault of one line without its CR LF, or the empty string.
std::string line_fault(std::string_view line, int positions, Game& game) {
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(',', start);
    const std::string_view field = line.substr(start, comma == std::string_view::npos ? line.npos : comma - start);
    if (!plain_decimal(field)) return "field \"" + std::string(field) + "\" is not a plain decimal number";
    game.push_back(std::stoi(std::string(field)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (game.size() != 6) return std::to_string(game.size()) + " positions instead of 6";
  for (const int p : game) {
    if (p < 1 || p > positions) return "position " + std::to_string(p) + " outside 1.." + std::to_string(positions);
  }
  for (std::size_t i = 0; i < game.size(); ++i) {
    for (std::size_t j = i + 1; j < game.size(); ++j) {
      if (game[i] == game[j]) return "position " + std::to_string(game[i]) + " twice";
    }
  }
  return {};
}

}  // namespace

WheelText read_wheel_text(std::string_view text, int positions) {
  WheelText result;
  int number = 0;
  while (!text.empty()) {
    ++number;
    // Without a CR LF the rest of the text counts as one faulty line, even when it holds lone LFs,
    // and the prefix removal below then empties the text and ends the loop.
    const std::size_t end = text.find("\r\n");
    const std::string_view line = text.substr(0, end);
    const std::string where = "line " + std::to_string(number) + ": ";
    if (end == std::string_view::npos) {
      result.errors.push_back(where + "not ended by CR LF");
    } else if (line.find_first_of("\r\n") != std::string_view::npos) {
      result.errors.push_back(where + "a lone CR or LF inside the line");
    } else {
      Game game;
      const auto fault = line_fault(line, positions, game);
      if (fault.empty()) {
        result.games.push_back(game);
      } else {
        result.errors.push_back(where + fault);
      }
    }
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
  }
  return result;
}

}  // namespace quorvix::wheel_check
