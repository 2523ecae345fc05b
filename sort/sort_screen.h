// What ZYNSORT shows on rows 19 to 22 of the analysis menu it runs over: the
// banner, the three progress figures (the drawings read, the pass, the
// drawings still to write), "OK!", and the screen of a sort that failed.
#pragma once

#include <cstddef>

#include "common/console/console.h"
#include "common/ui/error_trap.h"

namespace quorvix {

// The figures are shown once every so many drawings and at the end, so that
// the screen work stays small beside the sort's own.
inline constexpr std::size_t kDrawingsPerFigure = 500;

// " Please wait. Sorting Lottery Data Base... " and the reading label.
void show_sort_banner(Console& console);
// The number of the drawing just read.
void show_reading_count(Console& console, std::size_t read);
// The read ran to the recorded drawings of the setup without meeting the end
// of the file.
void show_wait(Console& console);
void show_sorting_label(Console& console);
void show_pass(Console& console, int pass);
void show_writing_label(Console& console);
// The drawings still to write, as "####" at (22, 43): of 10,000 drawings or
// more, in as many places as `total` has digits, so every figure of the
// count-down is shown in full over the one before it.
void show_writing_count(Console& console, std::size_t left, std::size_t total);
// The banner blanked, a beep and "OK!".
void show_sorted(Console& console);

// The sort's error screen: the error's text over the menu's foot, and a key
// back to ZYNNEW2 (which goes on to the main menu).
ErrorScreen sort_failure_screen();

}  // namespace quorvix
