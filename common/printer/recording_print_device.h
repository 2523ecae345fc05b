// The printer of the tests: every job's lines kept in memory.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/printer/printer.h"

namespace quorvix {

// Records every job's lines in memory, and can be told to fail
// (PrinterNotReady) when line k (from 1, counted over all jobs) or any later
// line is sent, as a printer out of paper stays out of paper, or at once when
// a job begins. A line that fails is not recorded. A job it ends is
// delivered as `delivery` says (nowhere, unless given).
class RecordingPrintDevice final : public PrintDevice {
 public:
  struct Job {
    std::string chart;
    std::vector<std::string> lines;
    bool ended = false;      // end_job(): the job is done
    bool abandoned = false;  // abandon_job(): the program failed while printing
  };
  void fail_at_line(long k) { fail_at_line_ = k; }
  void fail_at_job_start(bool fail) { fail_at_job_start_ = fail; }
  void deliver_as(PrintDelivery delivery) { delivery_ = std::move(delivery); }

  void begin_job(std::string_view chart) override;
  void write_line(std::string_view line) override;
  PrintDelivery end_job() override;
  void abandon_job() override;

  const std::vector<Job>& jobs() const { return jobs_; }
  // Every line of every job, in order.
  std::vector<std::string> all_lines() const;

 private:
  std::vector<Job> jobs_;
  long lines_sent_ = 0;
  long fail_at_line_ = 0;  // 0: never
  bool fail_at_job_start_ = false;
  PrintDelivery delivery_;
};

}  // namespace quorvix
