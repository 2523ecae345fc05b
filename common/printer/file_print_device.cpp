#include "common/printer/file_print_device.h"

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace quorvix {

namespace {

constexpr int kMaxNameTries = 10000;
// A page without form feeds is written on once it holds this much.
constexpr std::size_t kMostHeld = 64 * 1024;

// "20261222-153012": the job's start, so printouts sort by time.
std::string time_stamp(const LocalTime& t) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return buffer;
}

bool is_ascii_alnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The chart as a file-name part: lower case, every other character a '-'.
std::string chart_slug(std::string_view chart) {
  if (chart.empty()) return "printout";
  std::string slug;
  for (const char c : chart) {
    slug += is_ascii_alnum(c) ? static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) : '-';
  }
  return slug;
}

std::string error_text(int error) { return std::generic_category().message(error); }

}  // namespace

struct FilePrintDevice::Impl {
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, FileCloser> file;
};

FilePrintDevice::FilePrintDevice(std::filesystem::path folder, Clock clock)
    : folder_(std::move(folder)), clock_(std::move(clock)), impl_(std::make_unique<Impl>()) {}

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
  const std::string stem = time_stamp(clock_()) + "-" + chart_slug(chart);
  // Exclusive creation ("x") picks the first free name without a race.
  int open_error = 0;
  for (int n = 1; n <= kMaxNameTries; ++n) {
    std::string name = stem;
    if (n > 1) name.append("-").append(std::to_string(n));
    job_path_ = folder_ / name.append(".txt");
    impl_->file.reset(std::fopen(job_path_.c_str(), "wbx"));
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

void FilePrintDevice::end_job() {
  write_held();
  std::FILE* file = impl_->file.release();
  if (file != nullptr && std::fclose(file) != 0) {
    throw PrinterNotReady("cannot close the printout " + job_path_.string() + ": " +
                          error_text(errno));
  }
}

}  // namespace quorvix
