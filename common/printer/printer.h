// The line printer. A printout is one print job: text lines of at most 80
// characters ended by CR LF, tab stops, and a form feed on a line of its own
// at the end. Any failure to send a line is PrinterNotReady, the error a
// print job's printer trap catches. The programs run their printouts through
// run_print_job() (common/ui/print_job.h), which makes the Printer. The
// devices: file_print_device.h (the printouts folder) and
// recording_print_device.h (the tests').
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvix {

// The characters of a printer line.
inline constexpr std::size_t kPrinterLineWidth = 80;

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

// Builds printer lines on a device, as the programs print: text continues the
// line, tab(k) moves to column k (on the next line when the position is
// already past k), end_line() sends it. A line longer than 80 characters runs
// on to the next line. One Printer is one print job. When the device fails
// (PrinterNotReady) the job is abandoned: nothing more is sent, not even by the
// destructor, so the lines sent before the failure are the whole printout.
// When the program fails while printing, the destructor ends the job, so that
// what was sent stays printed.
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
  // Like line(t), but a line longer than 80 characters is sent whole instead
  // of running on: a table row whose figures outgrew the 80 columns would
  // otherwise split inside a figure, away from the label above it.
  void wide_line(std::string_view text);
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
