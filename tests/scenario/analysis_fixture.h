// What the scenario tests of ZYNNEW2 and ZYNSORT share: a suite directory set
// up for a game with its drawing database on drive A, stand-ins for the
// programs they hand control to, the keys that reach each menu item, and
// drawings made to order.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/files/drawings.h"
#include "common/game/drawing_text.h"
#include "tests/support/scenario.h"

namespace quorvix::testing::analysis {

// Game setups as setup.zyn holds them, with D = 120 recorded drawings.
inline constexpr std::string_view kNoBonus = R"("A","N","0",120,49)";
inline constexpr std::string_view kOneBonus = R"("A","Y","1",120,49)";
inline constexpr std::string_view kTwoBonus = R"("A","Y","2",120,49)";

// Every program ZYNNEW2 hands control to, but ZYNSORT, by a stand-in that
// ends the suite as it starts.
inline void with_stand_ins(Scenario& s) {
  for (ProgramName name : {ProgramName::Zynmenu, ProgramName::Zynnew3, ProgramName::Zynstat1,
                           ProgramName::Zynnew5, ProgramName::Zynstat3, ProgramName::Zynstat2}) {
    s.with_stand_in(name);
  }
}

// The keys that choose analysis menu item `item` (1 to 9) with the bar on item 1.
inline std::string choose_item(int item) {
  std::string keys;
  for (int i = 1; i < item; ++i) keys += "<Down>";
  return keys + "<Enter>";
}

// `count` drawings one week apart from 01/07/95, their numbers spread over
// 1 to 49, one bonus number (0 with `bonus` false).
inline std::vector<Drawing> weekly_drawings(int count, bool bonus = true) {
  std::vector<Drawing> drawings;
  int month = 1, day = 7, year = 95;
  for (int i = 0; i < count; ++i) {
    Drawing d;
    d.date = two_digits(month) + two_digits(day) + two_digits(year % 100);
    for (int k = 0; k < 6; ++k) d.main[static_cast<std::size_t>(k)] = (i * 7 + k * 8) % 49 + 1;
    d.bonus1 = bonus ? (i * 7 + 48) % 49 + 1 : 0;
    drawings.push_back(d);
    day += 7;
    if (day > 28) {
      day -= 28;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
  }
  return drawings;
}

// The database text: the header line, then one line per drawing.
inline std::string database_text(std::string_view header, const std::vector<Drawing>& drawings) {
  std::string text = std::string(header) + "\r\n";
  for (const Drawing& drawing : drawings) text += drawing_line(drawing);
  return text;
}

// drive.zyn, start.zyn, sort.zyn, setup.zyn, setupa.zyn and a/numbers.zyn (its
// header the setup line).
inline void set_up_analysis(Scenario& s, std::string_view setup,
                            const std::vector<Drawing>& drawings, int sort_flag = 0) {
  const std::string record = std::string(setup) + "\r\n";
  s.with_file("drive.zyn", "\"A\"\r\n")
      .with_file("start.zyn", "1\r\n")
      .with_file("sort.zyn", std::to_string(sort_flag) + "\r\n")
      .with_file("setup.zyn", record)
      .with_file("setupa.zyn", record)
      .with_file("a/numbers.zyn", database_text(setup, drawings));
}

}  // namespace quorvix::testing::analysis
