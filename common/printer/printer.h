// The line printer. A printout is one print job: text lines of at most 80
// characters ended by CR LF, tab stops, and a form feed on a line of its own
// at the end. Any failure to send a line, or to deliver the finished job, is
// PrinterNotReady, the error a print job's printer trap catches. The
// programs run their printouts through run_print_job() (common/ui/print_job.h),
// which makes the Printer and tells the user where the printout went. The
// devices: file_print_device.h (the printouts folder, and the print command)
// and recording_print_device.h (the tests').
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

// Where a finished print job went, for the screen to tell the user.
struct PrintDelivery {
  // The printout's file as it lies in the suite directory
  // ("printouts/20261222-153012-spot-trend.txt").
  std::string file;
  // The print command it was sent to; empty when none is set.
  std::string command;
};

// Where print jobs go. Lines come without their CR LF; a form feed is the line "\f".
class PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  // `chart` names the printout ("spot trend", "database listing").
  virtual void begin_job(std::string_view chart) = 0;
  virtual void write_line(std::string_view line) = 0;
  // The job is done: it is kept, and delivered where the device delivers.
  virtual PrintDelivery end_job() = 0;
  // The job stops short, the program having failed while printing: what was
  // sent is kept, but delivered nowhere else.
  virtual void abandon_job() = 0;
};

// Builds printer lines on a device, as the programs print: text continues the
// line, tab(k) moves to column k (on the next line when the position is
// already past k), end_line() sends it. A line longer than 80 characters runs
// on to the next line. One Printer is one print job. When the device fails
// (PrinterNotReady) the job is abandoned: nothing more is sent, not even by the
// destructor, so the lines sent before the failure are the whole printout.
// When the program fails while printing, the destructor sends the unfinished
// line and abandons the job, so that what was sent stays printed (in its file,
// not sent on to a print command).
class Printer {
 public:
  // Begins a job on `device`.
  Printer(PrintDevice& device, std::string_view chart);
  // Abandons the job (sending any unfinished line first) if end() was not
  // called; never throws.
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
  // Ends the job (sending any unfinished line) and says where it went.
  // Printing after it, or after a failure, throws PrinterNotReady.
  PrintDelivery end();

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
