#include "common/printer/file_print_device.h"

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include "common/printer/printout_names.h"

namespace quorvix {

namespace {

constexpr int kMaxNameTries = 10000;
// A page without form feeds is written on once it holds this much.
constexpr std::size_t kMostHeld = 64 * 1024;

std::string error_text(int error) { return std::generic_category().message(error); }

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

struct FilePrintDevice::Impl {
  File file;
};

FilePrintDevice::FilePrintDevice(std::filesystem::path folder, Clock clock, PrintCommand command)
    : folder_(std::move(folder)),
      clock_(std::move(clock)),
      command_(std::move(command)),
      impl_(std::make_unique<Impl>()) {}

FilePrintDevice::~FilePrintDevice() { close_quietly(); }

void FilePrintDevice::close_quietly() {
  try {
    write_held();
  } catch (const PrinterNotReady&) {
    // Nothing more can be saved of this job.
  }
  impl_->file.reset();
}

void FilePrintDevice::begin_job(std::string_view chart) {
  close_quietly();
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error || !std::filesystem::is_directory(folder_)) {
    throw PrinterNotReady("cannot make the printout folder " + folder_.string() + ": " +
                          (error ? error.message() : "not a folder"));
  }
  const LocalTime began = clock_();
  // Exclusive creation ("x") picks the first free name without a race; the
  // file is opened for reading too, to be read back for the print command,
  // and is not passed on to the command ("e").
  int open_error = 0;
  for (int n = 1; n <= kMaxNameTries; ++n) {
    job_path_ = folder_ / printout_file_name(began, chart, n);
    impl_->file.reset(std::fopen(job_path_.c_str(), "w+bxe"));
    if (impl_->file) return;
    open_error = errno;
    if (open_error != EEXIST) break;
  }
  throw PrinterNotReady("cannot open the printout " + job_path_.string() + ": " +
                        error_text(open_error));
}

void FilePrintDevice::write_line(std::string_view line) {
  if (!impl_->file) throw PrinterNotReady("no print job is open for " + job_path_.string());
  held_.append(line).append("\r\n");
  if (line == "\f" || held_.size() >= kMostHeld) write_held();
}

void FilePrintDevice::write_held() {
  std::FILE* file = impl_->file.get();
  if (file == nullptr || held_.empty()) return;
  const bool written =
      std::fwrite(held_.data(), 1, held_.size(), file) == held_.size() && std::fflush(file) == 0;
  held_.clear();
  if (!written) {
    const int error = errno;
    impl_->file.reset();
    throw PrinterNotReady("cannot write the printout " + job_path_.string() + ": " +
                          error_text(error));
  }
}

PrintDelivery FilePrintDevice::end_job() {
  write_held();
  // The job's file, closed however the delivery ends.
  File file = std::move(impl_->file);
  if (!file) throw PrinterNotReady("no print job is open for " + job_path_.string());
  PrintDelivery delivery{.file = (folder_.filename() / job_path_.filename()).generic_string(),
                         .command = {}};
  if (is_set(command_)) {
    run_print_command(command_, fileno(file.get()));
    delivery.command = command_.text;
  }
  if (std::fclose(file.release()) != 0) {
    throw PrinterNotReady("cannot close the printout " + job_path_.string() + ": " +
                          error_text(errno));
  }
  return delivery;
}

void FilePrintDevice::abandon_job() { close_quietly(); }

}  // namespace quorvix
