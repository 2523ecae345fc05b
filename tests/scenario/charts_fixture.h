// What the scenario tests of the chart programs share: a suite directory with
// a game setup (drive.zyn, setup.zyn and the drive's own setup file) and a
// drawing database made of given drawings, drawings made to order, and a
// stand-in analysis menu that ends the run when a chart hands control back.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/config.h"
#include "common/files/drawings.h"
#include "common/game/calendar.h"
#include "tests/support/scenario.h"

namespace quorvix::testing::charts {

// The notice over the top edge of the chart programs' title frames.
inline constexpr std::string_view kChartNotice = " Quorvix (tm) Lottery Tracking Chart ";

// The analysis menu is another program: a stand-in ends the suite when a chart
// hands control to it, and draws nothing, so the chart's last screen stays.
class AnalysisMenuStandIn final : public Program {
 public:
  ProgramName run() override { return ProgramName::End; }
};

inline void with_analysis_menu_stand_in(Scenario& s) {
  s.with_program(ProgramName::Zynnew2,
                 [](SuiteContext&) { return std::make_unique<AnalysisMenuStandIn>(); });
}

// A game on drive A: its bonus code (the flag follows it) and highest number.
inline GameSetup game(std::string_view bonus_code, int highest = 49, DriveLetter drive = "A") {
  return {.drive = std::move(drive),
          .bonus_flag = bonus_code == "0" ? "N" : "Y",
          .bonus_code = std::string(bonus_code),
          .drawings = 0,
          .highest = highest};
}

// The database text: a header, then a line per drawing.
inline std::string database_text(const GameSetup& setup, std::span<const Drawing> drawings) {
  std::string text = header_line(setup);
  for (const Drawing& drawing : drawings) text += drawing_line(drawing);
  return text;
}

// drive.zyn (the game's letter), setup.zyn and the drive's own setup file with
// T = the drawings given, the database on the drive, sort.zyn holding 0, and
// the stand-in analysis menu.
inline void set_up_charts(Scenario& s, GameSetup setup, const std::vector<Drawing>& drawings) {
  setup.drawings = static_cast<int>(drawings.size());
  s.with_file("drive.zyn", "\"" + setup.drive.text() + "\"\r\n");
  s.with_file("setup.zyn", setup_line(setup));
  s.with_file(setup.drive.setup_file(), setup_line(setup));
  s.with_file(setup.drive.folder() + "/numbers.zyn", database_text(setup, drawings));
  s.with_file("sort.zyn", "3\r\n");
  with_analysis_menu_stand_in(s);
}

// A test of one chart program: show() sets up the suite for the game and the
// drawings and runs the program with the keys until the run ends as expected.
template <ProgramName kProgram>
struct ChartTest : ::testing::Test {
  Scenario s;
  void show(const GameSetup& setup, const std::vector<Drawing>& drawings,
            std::string_view keys = "", RunEnd end = RunEnd::ScriptUsedUp) {
    set_up_charts(s, setup, drawings);
    s.keys(keys);
    ASSERT_EQ(s.run(kProgram), end);
  }
};

// A date of its own for drawing k (from 0): k days after January 1, 1990, as MMDDYY.
inline std::string date_of(int k) {
  using namespace std::chrono;
  const year_month_day day{sys_days{year{1990} / January / 1} + days{k}};
  return mmddyy_text({.year = static_cast<int>(day.year()),
                      .month = static_cast<int>(static_cast<unsigned>(day.month())),
                      .day = static_cast<int>(static_cast<unsigned>(day.day()))});
}

inline Drawing drawing(int k, std::array<int, 6> main, int bonus1 = 0, int bonus2 = 0) {
  return {.date = date_of(k), .main = main, .bonus1 = bonus1, .bonus2 = bonus2};
}

// `count` drawings of a game of `highest` numbers that spread the numbers
// evenly: drawing k holds 6k+1 ... 6k+6, wrapped around N, and bonus numbers
// as the code has them (the next two numbers).
inline std::vector<Drawing> spread_drawings(int count, int highest = 49,
                                            std::string_view bonus_code = "0") {
  std::vector<Drawing> drawings;
  int next = 0;
  auto take = [&] { return next++ % highest + 1; };
  for (int k = 0; k < count; ++k) {
    Drawing d{.date = date_of(k)};
    for (int& number : d.main) number = take();
    if (bonus_code == "1" || bonus_code == "2") d.bonus1 = take();
    if (bonus_code == "2") d.bonus2 = take();
    drawings.push_back(d);
  }
  return drawings;
}

// The record lines of a printed database listing: the lines whose date has
// its first "/" in column 25.
inline std::vector<std::string> listing_record_lines(const std::vector<std::string>& lines) {
  std::vector<std::string> records;
  for (const std::string& line : lines) {
    if (line.size() > 25 && line[24] == '/') records.push_back(line);
  }
  return records;
}

}  // namespace quorvix::testing::charts
