// A print device for the tests of what the user sees while a job is written:
// it keeps the screen the terminal showed (ScriptedBackend::shown()) as the
// job's first line came and as the job ended, and delivers the job nowhere.
#pragma once

#include <optional>
#include <string_view>

#include "common/console/scripted_backend.h"
#include "common/printer/printer.h"

namespace quorvix::testing {

class ShownWhilePrinting final : public PrintDevice {
 public:
  explicit ShownWhilePrinting(const ScriptedBackend& backend) : backend_(backend) {}

  void begin_job(std::string_view) override {}
  void write_line(std::string_view) override {
    if (!at_first_line_) at_first_line_ = backend_.shown();
  }
  PrintDelivery end_job() override {
    at_end_ = backend_.shown();
    return {};
  }
  void abandon_job() override {}

  const std::optional<Screen>& at_first_line() const { return at_first_line_; }
  const std::optional<Screen>& at_end() const { return at_end_; }

 private:
  const ScriptedBackend& backend_;
  std::optional<Screen> at_first_line_;
  std::optional<Screen> at_end_;
};

}  // namespace quorvix::testing
