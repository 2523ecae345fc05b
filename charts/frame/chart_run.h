// The frame the five chart programs (ZYNSTAT1, ZYNNEW3, ZYNSTAT2, ZYNNEW5,
// ZYNSTAT3) share: which game setup record each reads, the drawing database on
// that record's drive, the drawings it analyses, the screen that reports a file
// it cannot use, and the hand-back to the analysis menu (ZYNNEW2).
//
// A chart program (charts/frame/chart_program.h) runs its screens inside the
// frame; the frame reads what the program asks for, at the point of its
// screens where it asks:
//
//   class NumberStatisticsProgram final : public ChartProgram {
//    public:
//     explicit NumberStatisticsProgram(SuiteContext& context)
//         : ChartProgram(context, {.setup_file = ChartSetupFile::OfDriveFile,
//                                  .clears_sort_flag = true}, kLook), ... {}
//
//    private:
//     void chart() override {
//       frame_.read_drive_file();                    // drive.zyn
//       const GameSetup& game = frame_.read_setup();  // setupa/b/c.zyn by its letter
//       const std::vector<Drawing> drawings = frame_.recorded_drawings();  // exactly T
//       ...                                          // the screens; returns when the user leaves
//     }
//   };
//
// The programs that read setup.zyn and analyse the latest drawings (ZYNNEW5,
// ZYNSTAT3) give {.setup_file = ChartSetupFile::Current} (the sort flag is
// left alone), call read_setup() and read through latest_recorded(n).
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "common/files/config.h"
#include "common/files/drawings.h"
#include "common/suite/program.h"
#include "common/ui/colours.h"
#include "common/ui/error_trap.h"

namespace quorvix {

// The notice over the top edge of the charts' title frames (37 characters,
// at row 2 from column 22).
inline constexpr std::string_view kChartNotice = " Quorvix (tm) Lottery Tracking Chart ";

// Which game setup record a chart program reads.
enum class ChartSetupFile {
  // The drive's own record, setupa.zyn, setupb.zyn or setupc.zyn, chosen by
  // the letter in drive.zyn (read first when the program has not read it).
  OfDriveFile,
  // The current record, setup.zyn.
  Current,
};

struct ChartRunRules {
  ChartSetupFile setup_file = ChartSetupFile::Current;
  // sort.zyn gets 0 when the program hands control back (nothing pending).
  bool clears_sort_flag = false;
};

// How the program's screen looks: its colours and its title frame, which its
// screen shows and so does the screen that reports a file it cannot use (the
// error's text on a band, and the key back to the analysis menu).
struct ChartLook {
  Colours screen{};                 // the whole screen, the frame and the texts
  int border = 0;
  std::string_view title{};         // the chart's title inside the frame, at row 3
  int title_column = 1;
  Colours title_colours{};          // the chart title, and the product title unless given below
  int product_title_column = 19;    // "Quorvix (tm)" at row 23
  Colours message = kBlackOnWhite;  // the band that holds the error's text
  // The notice over the frame's top edge.
  std::string_view notice = kChartNotice;
  int notice_column = 22;
  // The product title's colours, when they are not the chart title's.
  std::optional<Colours> product_title_colours{};
};

// The texts of the error screen, for the tests: the line above the error's
// text (row 9), and the key's line (row 17), both from column 8.
inline constexpr std::string_view kChartErrorHeading = "This Chart Cannot Use Its Data Files:";
inline constexpr std::string_view kChartErrorKeyLine =
    "Press Any Key To Return To The SEARCHING HIGH & LOW Menu....";
// Where the error's text goes: up to four rows from row 11, column 8.
inline constexpr int kChartErrorFirstRow = 11;
inline constexpr int kChartErrorRows = 4;

// The title frame of the look on a screen painted in its colours: the box
// and the notice in those colours, then the product title and the chart's
// title in theirs (the chart title's stay current).
void draw_chart_title_frame(Console& console, const ChartLook& look);

// The error screen of a chart program in its look.
ErrorScreen chart_error_screen(const ChartLook& look);

class ChartRun {
 public:
  ChartRun(SuiteContext& context, ChartRunRules rules, const ChartLook& look);

  // Runs the program's screens, `chart`, inside the error trap: it returns when
  // the user leaves. A file the program cannot use (a missing drive.zyn, setup
  // file or database, a drive that is not ready, a damaged record, a database
  // holding fewer drawings than its record says, a game not set up) ends the
  // screens on the error screen, which names the file and the reason, and waits
  // for a key. Either way the hand-back follows: sort.zyn gets 0 where the
  // rules say (a failure to write it is shown on the same screen) and control
  // goes to ZYNNEW2. Nothing else is written.
  ProgramName run(const std::function<void()>& chart);

  // The letter in drive.zyn. Read where the program's screens read it; a
  // program that reads setup.zyn too reads it only to see that it is there.
  const DriveLetter& read_drive_file();

  // The game setup record the rules name, read in one read. Its drive letter
  // replaces the one of drive.zyn from here on: the database lies on the
  // setup file's drive. A record of a game that is not set up is refused
  // (require_game_set_up, common/game/game_rules.h).
  const GameSetup& read_setup();
  // The record read last (read_setup() first).
  const GameSetup& setup() const { return setup_; }

  // The drawing database on the setup record's drive, its drawings checked
  // against the game's highest number (read_setup() first).
  DrawingDatabase database() const;
  // The recorded drawings the record counts (its field 4, T): exactly T
  // drawings after the header, in file order; the rest of the file is not
  // read. A file holding fewer is a ShortDatabase.
  std::vector<Drawing> recorded_drawings() const;
  // The last `n` of the recorded drawings (all of them when they are fewer),
  // in file order, read to the end of the file: a file holding fewer
  // drawings than the record counts is a ShortDatabase, one holding more a
  // LongDatabase (the count is out of date, and the drawings cannot be placed
  // by it).
  std::vector<Drawing> latest_recorded(int n) const;

 private:
  SuiteContext& context_;
  ChartRunRules rules_;
  ErrorTrap trap_;
  std::optional<DriveLetter> drive_file_letter_;
  GameSetup setup_;
};

}  // namespace quorvix
