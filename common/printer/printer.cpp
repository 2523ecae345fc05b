#include "common/printer/printer.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>

#include "common/text/numtext.h"

namespace quorvix {

namespace {

constexpr std::size_t kLineWidth = 80;
constexpr int kMaxNameTries = 10000;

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

// ---------------------------------------------------------------------------
// FilePrintDevice

struct FilePrintDevice::Impl {
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, FileCloser> file;
};

FilePrintDevice::FilePrintDevice(std::filesystem::path folder, Clock clock)
    : folder_(std::move(folder)), clock_(std::move(clock)), impl_(std::make_unique<Impl>()) {}

FilePrintDevice::~FilePrintDevice() = default;

void FilePrintDevice::begin_job(std::string_view chart) {
  impl_->file.reset();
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
  std::FILE* file = impl_->file.get();
  if (file == nullptr) throw PrinterNotReady("no print job is open for " + job_path_.string());
  const bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size() &&
                       std::fputs("\r\n", file) >= 0 && std::fflush(file) == 0;
  if (!written) {
    const int error = errno;
    impl_->file.reset();
    throw PrinterNotReady("cannot write the printout " + job_path_.string() + ": " +
                          error_text(error));
  }
}

void FilePrintDevice::end_job() {
  std::FILE* file = impl_->file.release();
  if (file != nullptr && std::fclose(file) != 0) {
    throw PrinterNotReady("cannot close the printout " + job_path_.string() + ": " +
                          error_text(errno));
  }
}

// ---------------------------------------------------------------------------
// RecordingPrintDevice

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

void RecordingPrintDevice::end_job() {
  if (!jobs_.empty()) jobs_.back().ended = true;
}

std::vector<std::string> RecordingPrintDevice::all_lines() const {
  std::vector<std::string> lines;
  for (const auto& job : jobs_) lines.insert(lines.end(), job.lines.begin(), job.lines.end());
  return lines;
}

// ---------------------------------------------------------------------------
// Printer

Printer::Printer(PrintDevice& device, std::string_view chart) : device_(device) {
  device_.begin_job(chart);
}

Printer::~Printer() {
  try {
    end();
  } catch (...) {
    // A destructor must not throw; the job is abandoned as a failed printout is.
  }
}

void Printer::require_open() const {
  if (ended_) throw PrinterNotReady("the print job has ended");
}

// Once the device fails the job is abandoned: nothing more is sent, so the
// lines before the failure are all that is printed.
void Printer::send(std::string_view line) {
  require_open();
  try {
    device_.write_line(line);
  } catch (...) {
    ended_ = true;
    throw;
  }
}

Printer& Printer::text(std::string_view text) {
  require_open();
  line_ += text;
  while (line_.size() > kLineWidth) {
    send(std::string_view(line_).substr(0, kLineWidth));
    line_.erase(0, kLineWidth);
  }
  return *this;
}

Printer& Printer::number(float value) { return text(number_text(value)); }

Printer& Printer::tab(int column) {
  const auto target = static_cast<std::size_t>(std::clamp(column, 1, static_cast<int>(kLineWidth)));
  if (line_.size() + 1 > target) end_line();
  return text(std::string(target - 1 - line_.size(), ' '));
}

void Printer::end_line() {
  send(line_);
  line_.clear();
}

void Printer::line(std::string_view text) {
  this->text(text);
  end_line();
}

void Printer::form_feed() {
  if (!line_.empty()) end_line();
  send("\f");
}

void Printer::end() {
  if (ended_) return;
  if (!line_.empty()) end_line();
  ended_ = true;
  device_.end_job();
}

}  // namespace quorvix
