/*
 * Adds an entry for each job that begins and applies lines and end marks to the last entry, so a
 * job must begin before a line is sent.
 */
#include "common/printer/recording_print_device.h"

namespace quorvix {

void RecordingPrintDevice::begin_job(std::string_view chart) {
  if (fail_at_job_start_) throw PrinterNotReady("printer not ready at the start of a job");
  jobs_.push_back(Job{std::string(chart), {}, false});
}

void RecordingPrintDevice::write_line(std::string_view line) {
  if (jobs_.empty()) throw PrinterNotReady("line sent outside a print job");
  ++lines_sent_;
  if (fail_at_line_ > 0 && lines_sent_ >= fail_at_line_) {
    throw PrinterNotReady("printer not ready at line " + std::to_string(lines_sent_));
  }
  jobs_.back().lines.emplace_back(line);
}

PrintDelivery RecordingPrintDevice::end_job() {
  if (!jobs_.empty()) jobs_.back().ended = true;
  return delivery_;
}

void RecordingPrintDevice::abandon_job() {
  if (!jobs_.empty()) jobs_.back().abandoned = true;
}

std::vector<std::string> RecordingPrintDevice::all_lines() const {
  std::vector<std::string> lines;
  for (const auto& job : jobs_) lines.insert(lines.end(), job.lines.begin(), job.lines.end());
  return lines;
}

}  // namespace quorvix
