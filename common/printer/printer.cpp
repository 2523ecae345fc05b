#include "common/printer/printer.h"

#include <algorithm>

#include "common/text/numtext.h"

namespace quorvix {

namespace {

constexpr std::size_t kLineWidth = kPrinterLineWidth;

}  // namespace

Printer::Printer(PrintDevice& device, std::string_view chart) : device_(device) {
  device_.begin_job(chart);
}

Printer::~Printer() {
  if (ended_) return;
  try {
    if (!line_.empty()) end_line();
    ended_ = true;
    device_.abandon_job();
  } catch (...) {
    // A destructor must not throw; nothing more can be kept of this job.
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

void Printer::wide_line(std::string_view text) {
  require_open();
  line_ += text;
  end_line();
}

void Printer::form_feed() {
  if (!line_.empty()) end_line();
  send("\f");
}

PrintDelivery Printer::end() {
  require_open();
  if (!line_.empty()) end_line();
  ended_ = true;
  return device_.end_job();
}

}  // namespace quorvix
