// What the scenario tests of the bank share: a suite directory holding one
// game setup and a drawing database on drive A, the keys that reach each
// action from the bank menu, a stand-in main menu, and looks at the timed
// messages a run showed.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/scenario.h"

namespace quorvix::testing::bank {

// The notice over the top edge of the bank's boxes.
inline constexpr std::string_view kBankNotice = " Quorvix (tm) Lottery Tracking ";

// The record box of the update and delete screens, and the list box of the
// drawings added, holding one drawing.
inline const Box kRecordBox{.top = 6, .left = 41, .bottom = 8, .right = 76};

// Game setups as setup.zyn holds them.
inline constexpr std::string_view kNoBonus = R"("A","N","0",7,49)";
inline constexpr std::string_view kOneBonus = R"("A","Y","1",7,49)";
inline constexpr std::string_view kTwoBonus = R"("A","Y","2",7,49)";

// A stale header: every rewrite must replace it by the configuration.
inline constexpr std::string_view kStaleHeader = R"("A","N","0",0,0)";

// From the bank menu, with the bar on item 1.
inline constexpr std::string_view kAdd = "<Enter>";
inline constexpr std::string_view kUpdate = "<Down><Enter>";
inline constexpr std::string_view kDelete = "<Down><Down><Enter>";
inline constexpr std::string_view kReturn = "<Up><Enter>";

// Drawing lines of the fixtures.
inline constexpr std::string_view kJan5 = R"("010589",5,12,23,34,40,41,7,0)";
inline constexpr std::string_view kFeb2 = R"("020289",1,2,3,4,5,6,8,9)";
inline constexpr std::string_view kJan5Again = R"("010589",10,20,30,40,45,49,11,12)";

// The main menu is another program: a stand-in ends the suite when the bank
// hands control to it.
class MenuStandIn final : public Program {
 public:
  ProgramName run() override { return ProgramName::End; }
};

inline void with_menu_stand_in(Scenario& s) {
  s.with_program(ProgramName::Zynmenu,
                 [](SuiteContext&) { return std::make_unique<MenuStandIn>(); });
}

// drive.zyn, setup.zyn and a/numbers.zyn (the stale header, then the lines).
inline void set_up_bank(Scenario& s, std::string_view setup,
                        std::initializer_list<std::string_view> drawings) {
  s.with_file("drive.zyn", "\"A\"\r\n");
  s.with_file("setup.zyn", std::string(setup) + "\r\n");
  std::string database = std::string(kStaleHeader) + "\r\n";
  for (std::string_view line : drawings) database += std::string(line) + "\r\n";
  s.with_file("a/numbers.zyn", database);
}

// The database file a setup's rewrite leaves: its header, then the lines.
inline std::string rewritten(std::string_view setup,
                             std::initializer_list<std::string_view> lines) {
  std::string content = std::string(setup) + "\r\n";
  for (std::string_view line : lines) content += std::string(line) + "\r\n";
  return content;
}

// The database file as set_up_bank wrote it, plus lines appended.
inline std::string appended(std::initializer_list<std::string_view> lines) {
  return rewritten(kStaleHeader, lines);
}

// The texts of `row` (from `column`, blanks trimmed) at every pause of
// `steps` steps, in order (keep_pause_snapshots first).
inline std::vector<std::string> texts_at_pauses(const Scenario& s, long steps, int row,
                                                int column) {
  std::vector<std::string> texts;
  std::size_t pause = 0;
  for (const ConsoleEvent& event : s.events()) {
    if (event.kind != ConsoleEvent::Kind::Pause) continue;
    if (event.steps == steps) {
      std::string text = s.screen_at_pause(pause).row_text(row).substr(
          static_cast<std::size_t>(column - 1));
      text.erase(text.find_last_not_of(' ') + 1);
      texts.push_back(text);
    }
    ++pause;
  }
  return texts;
}


}  // namespace quorvix::testing::bank
