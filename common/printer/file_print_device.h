// The suite's printer on this system: each print job becomes one text file in
// the printouts folder of the suite directory, and, when a print command is
// set, is sent to it as well (print_command.h).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "common/printer/print_command.h"
#include "common/printer/printer.h"
#include "common/suite/clock.h"

namespace quorvix {

// Each job becomes one text file in `folder`, named by the date and time the
// job begins (from `clock`) and its chart ("20261222-153012-spot-trend.txt"; a
// number is added when the name is taken: printout_names.h), written with CR LF
// line ends and form feeds kept. The folder is created when needed.
//
// A job is written a page at a time, not line by line: the lines of the page
// in progress are held and written with one write at each form feed (and when
// a page without form feeds grows past 64 KiB), so a printout of 10,000 lines
// costs a few hundred writes. Lines already sent stay printed: the Printer
// abandons the job, which writes what is held, also when the program fails
// while printing; when the file itself cannot be written, every page written
// before the failure stays in the file and the job ends there (PrinterNotReady).
//
// A job that ends is sent, with a print command set, to that command (its
// bytes read back from the file); a command that fails is PrinterNotReady
// with its reason, the file kept whole. An abandoned job is sent nowhere.
class FilePrintDevice final : public PrintDevice {
 public:
  FilePrintDevice(std::filesystem::path folder, Clock clock, PrintCommand command = {});
  // Writes what an unfinished job holds and closes its file.
  ~FilePrintDevice() override;
  FilePrintDevice(const FilePrintDevice&) = delete;
  FilePrintDevice& operator=(const FilePrintDevice&) = delete;

  void begin_job(std::string_view chart) override;
  void write_line(std::string_view line) override;
  // The delivery's file is the folder's own name and the file's
  // ("printouts/20261222-153012-spot-trend.txt"): as it lies in the suite
  // directory, whose printouts folder this is.
  PrintDelivery end_job() override;
  void abandon_job() override;
  // The file of the job in progress, or of the last job.
  const std::filesystem::path& job_path() const { return job_path_; }

 private:
  struct Impl;
  // Writes the held lines to the file; PrinterNotReady (and the job closed)
  // when it cannot.
  void write_held();
  void close_quietly();

  std::filesystem::path folder_;
  Clock clock_;
  PrintCommand command_;
  std::filesystem::path job_path_;
  std::string held_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace quorvix
