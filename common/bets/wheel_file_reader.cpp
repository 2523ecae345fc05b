/*
 * Loads a system's games as positions and later puts a player's numbers in their place. Reading
 * checks each position as it arrives, so expansion can use the positions as indexes without
 * testing them again. The table points to its system rather than copying it, so that system must
 * outlive the table.
 */
#include "common/bets/wheel_file_reader.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "common/files/lineform.h"
#include "common/files/textfile.h"

namespace quorvix {
namespace {

std::string games_text(int count) {
  return std::to_string(count) + (count == 1 ? " game" : " games");
}

WheelGame read_game(FieldReader& fields, const WheelSystem& system, int game) {
  WheelGame positions{};
  for (std::size_t i = 0; i < positions.size(); ++i) {
    // The end is tested before each position, so a file that breaks off inside game 27 is reported
    // as ending after 26 games.
    if (fields.at_end()) {
      fields.reject_line(fields.line(), "the file ends after " + games_text(game - 1) +
                                            "; system " + system.letter + " has " +
                                            games_text(system.games));
    }
    const int position = fields.read_whole();
    if (position < 1 || position > system.size) {
      fields.reject_field("game " + std::to_string(game) + " has the position " +
                          std::to_string(position) + ", outside 1 to " +
                          std::to_string(system.size) + " of system " + system.letter);
    }
    // Only the slots already filled are searched; the rest still hold the initial zeros.
    if (std::find(positions.begin(), positions.begin() + static_cast<long>(i), position) !=
        positions.begin() + static_cast<long>(i)) {
      fields.reject_field("game " + std::to_string(game) + " holds the position " +
                          std::to_string(position) + " twice");
    }
    positions[i] = position;
  }
  return positions;
}

}  // namespace

WheelTable read_wheel_table(const SuiteDir& suite, const WheelSystem& system) {
  if (system.straight_six()) throw std::invalid_argument("the straight six has no wheel file");
  const std::filesystem::path path = suite.file(system.wheel_file());
  FieldReader fields(open_for_reading(path), path.lexically_relative(suite.root()).string());
  WheelTable table{.system = &system, .games = {}};
  table.games.reserve(static_cast<std::size_t>(system.games));
  for (int game = 1; game <= system.games; ++game) {
    table.games.push_back(read_game(fields, system, game));
  }
  return table;
}

bool expand_wheel(const WheelTable& table, std::span<const int> selected, const GameSink& sink) {
  // Too few numbers are refused before the sink sees any game, since a position could otherwise
  // index past the end. Extra numbers are accepted and go unused.
  if (static_cast<int>(selected.size()) < table.system->size) {
    throw std::invalid_argument("a wheel of " + std::to_string(table.system->size) +
                                " positions given " + std::to_string(selected.size()) + " numbers");
  }
  int game = 0;
  for (const WheelGame& positions : table.games) {
    WheelGame numbers{};
    std::ranges::transform(positions, numbers.begin(), [&](int position) {
      // With 3, 9, 14 selected, position 1 becomes 3 and position 3 becomes 14. Numbers keep the
      // order of the positions and are not sorted.
      return selected[static_cast<std::size_t>(position - 1)];
    });
    if (!sink(++game, numbers)) return false;
  }
  return true;
}

}  // namespace quorvix
