/*
 * Counts a printout's lines and calls its break function whenever the count reaches the next
 * break, which then moves on.
 */
#include "common/printer/page_counter.h"

#include <stdexcept>
#include <utility>

namespace quorvix {

PageCounter::PageCounter(PageRule rule, Break on_break)
    : rule_(rule), on_break_(std::move(on_break)), next_break_(rule.first) {
  if (rule.first < 1 || rule.every < 0 || rule.most < 0) {
    throw std::invalid_argument("a page rule needs a first page of at least one line");
  }
}

void PageCounter::before_line() {
  break_if_full();
  ++lines_;
}

void PageCounter::after_line() {
  ++lines_;
  break_if_full();
}

void PageCounter::break_if_full() {
  if (next_break_ == 0 || lines_ != next_break_) return;
  ++breaks_;
  const bool last = rule_.every == 0 || (rule_.most > 0 && breaks_ == rule_.most);
  // With first 43, every 60 and most 16, breaks fall at 43, 103 and so on to 943; then 0 stops
  // them.
  next_break_ = last ? 0 : next_break_ + rule_.every;
  on_break_(breaks_);
}

}  // namespace quorvix
