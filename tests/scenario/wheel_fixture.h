// What the scenario tests of ZYNWHEEL share: a suite directory holding a game
// setup and a drawing database on drive A, histories made to give chosen hit
// counts, the keys that reach each bet menu item, and a stand-in main menu.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/files/drawings.h"
#include "tests/support/scenario.h"

namespace quorvix::testing::wheel {

// From the restart point, with the bar on item 1: item k chosen.
inline std::string item(int k) {
  std::string keys;
  for (int i = 1; i < k; ++i) keys += "<Down>";
  return keys + "<Enter>";
}

inline const std::string kHot = item(1);
inline const std::string kDue = item(2);
inline const std::string kCombo = item(3);
inline const std::string kYourOwn = item(4);
inline const std::string kRandom = item(5);
inline const std::string kRollYourOwn = item(6);
inline const std::string kCheckBets = item(7);
inline const std::string kCheckWinners = item(8);
inline const std::string kReturn = item(9);

// A drawing of six main numbers and two bonus numbers (0: none).
inline Drawing drawing(std::array<int, 6> main, int bonus1 = 0, int bonus2 = 0) {
  return Drawing{.date = "010589", .main = main, .bonus1 = bonus1, .bonus2 = bonus2};
}

// A history in which each number given is drawn exactly as often as given
// (as a main number) and every other number never. The counts must add up to
// a multiple of six, none above the drawings that makes: each drawing takes
// the six numbers with the most draws still to place.
inline std::vector<Drawing> history_with_hits(const std::map<int, int>& hits) {
  std::vector<std::pair<int, int>> left(hits.begin(), hits.end());  // number, draws to place
  int total = 0;
  for (const auto& [number, count] : left) total += count;
  if (total % 6 != 0) throw std::invalid_argument("hit counts must add up to a multiple of 6");
  std::vector<Drawing> drawings;
  for (int d = 0; d < total / 6; ++d) {
    std::ranges::stable_sort(left,
                             [](const auto& a, const auto& b) { return a.second > b.second; });
    Drawing drawn = drawing({});
    for (std::size_t i = 0; i < 6; ++i) {
      if (left[i].second == 0) throw std::invalid_argument("a count above the drawings");
      drawn.main[i] = left[i].first;
      --left[i].second;
    }
    drawings.push_back(drawn);
  }
  return drawings;
}

// A script for the random source: `thrown` numbers the stirring throws
// away, then the draws.
inline std::vector<double> after_stirring(std::size_t thrown, std::initializer_list<double> draws) {
  std::vector<double> numbers(thrown, 0.5);
  numbers.insert(numbers.end(), draws);
  return numbers;
}

// drive.zyn, setup.zyn (drive A, `recorded` drawings, or as many as given;
// highest number `highest`, bonus code `bonus`) and a/numbers.zyn holding
// the drawings; the main menu a stand-in that ends the suite.
inline void set_up_wheel(Scenario& s, const std::vector<Drawing>& drawings, int recorded = -1,
                         int highest = 49, const std::string& bonus = "1") {
  const GameSetup setup{"A", bonus == "0" ? "N" : "Y", bonus,
                        recorded < 0 ? static_cast<int>(drawings.size()) : recorded, highest};
  s.with_file("drive.zyn", "\"A\"\r\n").with_file("setup.zyn", setup_line(setup));
  std::string database = header_line(setup);
  for (const Drawing& d : drawings) database += drawing_line(d);
  s.with_file("a/numbers.zyn", database);
  s.with_stand_in(ProgramName::Zynmenu);
}

// The hottest numbers of a plain history: 49 drawn 16 times, 48 15 times,
// down to 38 drawn 5 times and 37 drawn 4 times (13 numbers); 1 to 36 never.
// HOT takes 49, 48, 47, ...; DUE takes 1, 2, 3, ...
inline std::vector<Drawing> plain_history() {
  std::map<int, int> hits;
  for (int n = 37; n <= 49; ++n) hits[n] = n - 33;
  hits[36] = 2;  // 4 + 5 + ... + 16 = 130; with 2 more, 132 = 22 drawings
  return history_with_hits(hits);
}

// The notice over the top edge of the program's title frames.
inline constexpr std::string_view kNotice = " (c) 2026 Kestrava, Inc. ";

// The title frame of ROLL YOUR OWN and CHECK FOR WINNERS: the box to column
// 64 in the `frame` colours, the screen's title at (3, 26) and the product
// title in the `titles` colours.
inline TitleFrameLook printing_screen_frame(std::string_view title, Colours frame, Colours titles) {
  return {.right = 64,
          .notice = kNotice,
          .colours = frame,
          .title = title,
          .title_column = 26,
          .title_colours = titles,
          .product_colours = titles};
}

// The numbers on the "YOUR:" row (row 8), two cells each from column 8.
inline std::vector<std::string> your_row(const Scenario& s, int size) {
  std::vector<std::string> texts;
  for (int k = 1; k <= size; ++k) texts.push_back(s.text_at(8, 8 + 4 * (k - 1), 2));
  return texts;
}

}  // namespace quorvix::testing::wheel
