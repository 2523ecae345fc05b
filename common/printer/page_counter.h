// Page breaks of a printout. A printout counts its lines (drawing lines, rows
// of cells, tickets, report lines: the printout decides what one line is) and
// breaks the page every so many of them; the break itself, a form feed, the
// column header again or both, is the printout's own.
//
//   // A form feed and the header before records 44, 104, ..., 944:
//   PageCounter pages({.first = 43, .every = 60, .most = 16}, [&](int) {
//     printer.form_feed();
//     print_header(printer);
//   });
//   for (const Drawing& d : drawings) { pages.before_line(); print_record(printer, d); }
//
//   // A form feed after report lines 50, 110, ..., 530:
//   PageCounter pages({.first = 50, .every = 60, .most = 9}, [&](int) { printer.form_feed(); });
//   print_report_line(printer, ...); pages.after_line();
//
//   // The header every 25 lines, a form feed before every second one:
//   PageCounter headers({.first = 25, .every = 25}, [&](int n) {
//     if (n % 2 == 0) printer.form_feed();
//     print_header(printer);
//   });
#pragma once

#include <functional>

namespace quorvix {

// Where the breaks fall: once `first` lines are counted, then after every
// `every` lines more (0: no break after the first), at most `most` breaks in
// all (0: no limit).
struct PageRule {
  int first = 0;
  int every = 0;
  int most = 0;
};

class PageCounter {
 public:
  // Called at each break with its number, from 1.
  using Break = std::function<void(int number)>;

  // Throws std::invalid_argument for a rule without a first break (first
  // below 1) or with a negative count.
  PageCounter(PageRule rule, Break on_break);

  // Counts a line about to be printed; when the lines counted before it fill
  // the page, breaks first ("a form feed before record 44").
  void before_line();
  // Counts a line just printed; breaks when it fills the page ("a form feed
  // when the counter becomes 50").
  void after_line();

  // Lines counted so far.
  int lines() const { return lines_; }
  // Breaks made so far.
  int breaks() const { return breaks_; }

 private:
  void break_if_full();

  PageRule rule_;
  Break on_break_;
  int lines_ = 0;
  int breaks_ = 0;
  int next_break_;  // the line count of the next break; 0: none is left
};

}  // namespace quorvix
