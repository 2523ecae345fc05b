// A console backend for tests that follow one row of the screen through a
// run: it keeps every new look of the row (trailing blanks dropped), answers
// no key, and stops the run (ConsoleStop) when the program waits for one.
// Pauses and sounds cost nothing.
//   RowWatcher watcher(22);
//   Console console(watcher);
//   SuiteContext context{console, s.suite(), printer, [] { return LocalTime{}; }};
//   EXPECT_EQ(make_program<SortProgram>(context)->run(), ProgramName::Zynnew2);
//   watcher.looks();  // row 22 after each change, in order
#pragma once

#include <string>
#include <vector>

#include "common/console/backend.h"

namespace quorvix::testing {

class RowWatcher final : public Backend {
 public:
  explicit RowWatcher(int row) : row_(row) {}

  void screen_changed(const Screen& screen) override {
    std::string look = screen.row_text(row_);
    look.erase(look.find_last_not_of(' ') + 1);
    if (looks_.empty() || looks_.back() != look) looks_.push_back(look);
  }
  Key poll_key(const Screen&) override { return {}; }
  Key wait_key(const Screen&) override { throw ConsoleStop{ConsoleStop::Reason::ScriptExhausted}; }
  void beep() override {}
  void buzz() override {}
  void pause(const Screen&, long) override {}

  const std::vector<std::string>& looks() const { return looks_; }

 private:
  int row_;
  std::vector<std::string> looks_;
};

}  // namespace quorvix::testing
