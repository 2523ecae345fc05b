// The database listing on the printer: its red screen, then its print job
// (run_print_job): the printer prompt and the printout (a title block, the
// column header and the drawings, a page break every 60 drawings from the
// 44th on, and a closing block).
#pragma once

#include <span>
#include <string_view>

#include "common/console/console.h"
#include "common/files/drawings.h"
#include "common/printer/printer.h"

namespace quorvix {

// Where the pages break: before drawing 44, then every 60 drawings (104, 164,
// ..., 944, 1004, ...), however long the database.
inline constexpr int kDrawingsOnFirstPage = 43;
inline constexpr int kDrawingsPerPage = 60;

// The screen the printer prompt stands on: red, framed, "PRINT LOTTERY DATA BASE".
void draw_print_screen(Console& console);

// The printer prompt (ESC prints nothing), then the printout of the drawings,
// read before the prompt. A printer that fails shows the printer-not-ready
// screen and its key. Returns when either is done.
void run_printed_listing(Console& console, PrintDevice& printer,
                         std::span<const Drawing> drawings, std::string_view bonus_code);

}  // namespace quorvix
