// The wheel files and the expansion: every installed file holds its system's
// games, the first G games of a file are the system's, position p stands for
// SEL(p), and a damaged file is refused with the file, the line and the reason.
#include "common/bets/wheel_file_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "common/files/file_error.h"
#include "tests/support/error_text.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::error_text;
using testing::Scenario;

// The lookup's result is dereferenced at once, so the letter must be one the catalogue holds; a
// key that may name no system goes through system_of_key, which gives null.
const WheelSystem& system(char letter) { return *system_of_letter(letter); }

// The games of system B's file, as a file of the given lines.
std::string lines_of(std::initializer_list<std::string_view> lines) {
  return testing::crlf_lines(lines);
}

TEST(WheelSystems, TheCatalogueNamesTwentySystemsInEitherCase) {
  ASSERT_EQ(wheel_systems().size(), 20u);
  // Both cases lead to the same catalogue entry, compared here by address.
  EXPECT_EQ(system_of_key("g"), system_of_key("G"));
  EXPECT_EQ(system_of_key("g")->games, 12);
  // "U" follows the last system letter and "@" comes just before "A" in ASCII, so both ends of the
  // range are tested. The arrow key shows that an extended key isn't taken for a letter.
  for (const Key& key : {Key("U"), Key("1"), Key("\r"), Key("@"), extended_key(scan::kUp)}) {
    EXPECT_EQ(system_of_key(key), nullptr) << key_name(key);
  }
  EXPECT_TRUE(system('A').straight_six());
  // The file number is one less than the letter's place in the alphabet, because system A is the
  // straight six and has no wheel file.
  EXPECT_EQ(system('B').wheel_file(), "sys1.zyn");
  EXPECT_EQ(system('T').wheel_file(), "sys19.zyn");
}

TEST(WheelFile, EveryInstalledFileHoldsItsSystemsGames) {
  Scenario installed;
  for (const WheelSystem& wheel : wheel_systems()) {
    // The straight six has no file to read.
    if (wheel.straight_six()) continue;
    const WheelTable table = read_wheel_table(installed.suite(), wheel);
    EXPECT_EQ(static_cast<int>(table.games.size()), wheel.games) << wheel.letter;
  }
}

// A full system lists every six of its positions once: with SEL = 3, 11, 17,
// 24, 30, 38, 45, system B's seven games are the seven 6-sets of them.
TEST(WheelFile, TheExpansionPlacesTheSelectedNumberOnEachPosition) {
  Scenario installed;
  const std::vector<int> selected{3, 11, 17, 24, 30, 38, 45};
  std::set<std::vector<int>> games;
  int last = 0;
  const bool completed = expand_wheel(read_wheel_table(installed.suite(), system('B')), selected,
                                      [&](int game, const WheelGame& numbers) {
                                        // Games are numbered from 1 and handed over in order,
                                        // without gaps.
                                        EXPECT_EQ(game, ++last);
                                        std::vector<int> sorted(numbers.begin(), numbers.end());
                                        // std::ranges::includes needs both ranges sorted. Sorting
                                        // also makes two games with the same numbers in a
                                        // different order count as one in the set.
                                        std::ranges::sort(sorted);
                                        EXPECT_TRUE(std::ranges::includes(selected, sorted));
                                        games.insert(sorted);
                                        return true;
                                      });
  EXPECT_TRUE(completed);
  EXPECT_EQ(last, 7);
  // Seven calls and seven different sets together prove that no game is repeated.
  EXPECT_EQ(games.size(), 7u);
}

TEST(WheelFile, OnlyTheFirstGGamesAreReadAndTheSinkMayStopTheExpansion) {
  Scenario s(Scenario::Start::Empty);
  std::string content;
  for (int g = 0; g < 7; ++g) content += "1,2,3,4,5,6\r\n";
  // After the seven games of system B come a line with too few numbers and one that isn't a game
  // at all. Reading must end before them, or the file would be refused. The seven equal games also
  // show that a repeated game is accepted.
  s.with_file("sys1.zyn", content + "7,7,7,7,7\r\nnot a game");
  const WheelTable table = read_wheel_table(s.suite(), system('B'));
  EXPECT_EQ(table.games.size(), 7u);
  int handed = 0;
  EXPECT_FALSE(expand_wheel(table, std::vector<int>{10, 20, 30, 40, 41, 42, 43},
                            [&](int game, const WheelGame& numbers) {
                              ++handed;
                              // Positions 1 to 6 take the first six selected numbers in their
                              // order; 43 stands on position 7, which no game here uses.
                              EXPECT_EQ(numbers, (WheelGame{10, 20, 30, 40, 41, 42}));
                              // The sink returns true for games 1 and 2 and false for game 3. The
                              // expansion stops there, after three calls, and reports false.
                              return game < 3;
                            }));
  EXPECT_EQ(handed, 3);
}

TEST(WheelFile, ADamagedFileIsRefusedWithTheLineAndTheReason) {
  const std::string six_games = lines_of(
      {"1,2,3,4,5,6", "1,2,3,4,5,7", "1,2,3,4,6,7", "1,2,3,5,6,7", "1,2,4,5,6,7", "1,3,4,5,6,7"});
  const struct {
    const char* name;
    std::string content;
    std::string message;
  } cases[] = {
      {"short", six_games, "sys1.zyn, line 7: the file ends after 6 games; system B has 7 games"},
      {"cut in a game", six_games + "2,3,4",
       "sys1.zyn, line 7: the file ends after 6 games; system B has 7 games"},
      {"empty", "", "sys1.zyn, line 1: the file ends after 0 games; system B has 7 games"},
      {"outside", six_games + "2,3,4,5,6,8\r\n",
       "sys1.zyn, line 7: game 7 has the position 8, outside 1 to 7 of system B"},
      {"zero", "0,1,2,3,4,5\r\n" + six_games,
       "sys1.zyn, line 1: game 1 has the position 0, outside 1 to 7 of system B"},
      {"twice", six_games + "2,3,4,5,6,2\r\n",
       "sys1.zyn, line 7: game 7 holds the position 2 twice"},
  };
  for (const auto& c : cases) {
    // A new scenario for each case, so that no file carries over from the one before.
    Scenario s(Scenario::Start::Empty);
    s.with_file("sys1.zyn", c.content);
    EXPECT_EQ(error_text<FormatError>([&] { read_wheel_table(s.suite(), system('B')); }), c.message)
        << c.name;
  }
  Scenario s(Scenario::Start::Empty);
  s.with_file("sys1.zyn", "1,2,3,x,5,6\r\n");
  // For text in place of a number, just the file and the line are required, leaving the wording of
  // the reason open.
  EXPECT_NE(error_text<FormatError>([&] {
              read_wheel_table(s.suite(), system('B'));
            }).find("sys1.zyn, line 1"),
            std::string::npos);
  // The scenario holds sys1.zyn alone, so system C's file is absent. That is a different error
  // type from a damaged file, and it still names the file.
  EXPECT_NE(
      error_text<FileNotFound>([&] { read_wheel_table(s.suite(), system('C')); }).find("sys2.zyn"),
      std::string::npos);
}

}  // namespace
}  // namespace quorvix
