// The line printer. A printout is one print job: text lines of at most 80
// characters ended by CR LF, tab stops, and a form feed on a line of its own
// at the end. Any failure to send a line is PrinterNotReady, the error the
// programs' printer traps catch.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/suite/clock.h"

namespace quorvix {

struct PrinterNotReady : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where print jobs go. Lines come without their CR LF; a form feed is the line "\f".
class PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  // `chart` names the printout ("spot trend", "database listing").
  virtual void begin_job(std::string_view chart) = 0;
  virtual void write_line(std::string_view line) = 0;
  virtual void end_job() = 0;
};

// Each job becomes one text file in `folder`, named by date, time and chart
// ("20261222-153012-spot-trend.txt"; a number is added when the name is taken),
// written with CR LF line ends and form feeds kept, flushed line by line so that
// lines already sent stay printed. The folder is created when needed.
class FilePrintDevice final : public PrintDevice {
 public:
  FilePrintDevice(std::filesystem::path folder, Clock clock);
  ~FilePrintDevice() override;
  void begin_job(std::string_view chart) override;
  void write_line(std::string_view line) override;
  void end_job() override;
  // The file of the job in progress, or of the last job.
  const std::filesystem::path& job_path() const { return job_path_; }

 private:
  struct Impl;
  std::filesystem::path folder_;
  Clock clock_;
  std::filesystem::path job_path_;
  std::unique_ptr<Impl> impl_;
};

// The printer of the tests: records every job's lines in memory, and can be
// told to fail (PrinterNotReady) when line k (from 1, counted over all jobs)
// or any later line is sent, as a printer out of paper stays out of paper, or
// at once when a job begins. A line that fails is not recorded.
class RecordingPrintDevice final : public PrintDevice {
 public:
  struct Job {
    std::string chart;
    std::vector<std::string> lines;
    bool ended = false;
  };
  void fail_at_line(long k) { fail_at_line_ = k; }
  void fail_at_job_start(bool fail) { fail_at_job_start_ = fail; }

  void begin_job(std::string_view chart) override;
  void write_line(std::string_view line) override;
  void end_job() override;

  const std::vector<Job>& jobs() const { return jobs_; }
  // Every line of every job, in order.
  std::vector<std::string> all_lines() const;

 private:
  std::vector<Job> jobs_;
  long lines_sent_ = 0;
  long fail_at_line_ = 0;  // 0: never
  bool fail_at_job_start_ = false;
};

// Builds printer lines on a device, as the programs print: text continues the
// line, tab(k) moves to column k (on the next line when the position is
// already past k), end_line() sends it. A line longer than 80 characters runs
// on to the next line. One Printer is one print job. When the device fails
// (PrinterNotReady) the job is abandoned: nothing more is sent, not even by the
// destructor, so the lines sent before the failure are the whole printout.
class Printer {
 public:
  // Begins a job on `device`.
  Printer(PrintDevice& device, std::string_view chart);
  // Ends the job (sending any unfinished line) if end() was not called; never throws.
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  Printer& text(std::string_view text);
  // The plain write of a number: sign place, digits, trailing blank.
  Printer& number(float value);
  // Moves the print position to column `column` (from 1; kept within 1 to 80) by
  // blanks; past it already, the line is sent first. At column `column`, nothing.
  Printer& tab(int column);
  // Sends the line with CR LF.
  void end_line();
  // text(t) and end_line().
  void line(std::string_view text);
  // A form feed on a line of its own (an unfinished line is sent first).
  void form_feed();
  // Ends the job (sending any unfinished line). Printing after it, or after a
  // failure, throws PrinterNotReady.
  void end();

  // The print position (column from 1) of the next character.
  int column() const { return static_cast<int>(line_.size()) + 1; }

 private:
  void require_open() const;
  void send(std::string_view line);

  PrintDevice& device_;
  std::string line_;
  bool ended_ = false;
};

}  // namespace quorvix
