// CHECK FOR WINNERS: which of the latest drawings would a set of numbers have
// won. The bonus question, the search count (3 to 18), the search depth (10
// to T latest drawings, or all), the search numbers typed on the "FIND:" row,
// then its print job: the printer prompt and the printout of every drawing
// that holds three or more of them, whose printer trap is the run's and
// stays armed for the rest of the run (print_in_run_trap).
#pragma once

#include "wheel/wheel_run.h"

namespace quorvix {

// From the screen to the end of the printout; the restart point follows in
// every case (ESC at any key, the printer not ready, a database that cannot
// be read).
void check_for_winners(WheelRun& run);

// The page breaks of the printout: a form feed after report lines 50, 110,
// 170, ... and on every 60 lines after.
inline constexpr int kReportLinesOnFirstPage = 50;
inline constexpr int kReportLinesPerPage = 60;

}  // namespace quorvix
