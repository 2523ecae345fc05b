/*
 * Compares text with a stored file byte for byte, or writes the text over that file when the
 * update switch is set. Printouts and screens are first turned into text and then take the same
 * path. Lines are split only after a mismatch, to explain it.
 */
#include "tests/support/golden.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace quorvix::testing {
namespace {

constexpr std::string_view kUpdateSwitch = "QUORVIX_UPDATE_GOLDEN";

// The text's lines, split at LF (a last LF ends the last line).
Lines lines_of_text(std::string_view text) {
  Lines lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // Text after the last LF still counts as a line, so "a" and "a\n" both give one line.
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string joined(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

bool read_file(const std::filesystem::path& path, std::string& content) {
  // Binary mode keeps CR and LF as they are stored, which the byte comparison relies on.
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  content = bytes.str();
  return true;
}

::testing::AssertionResult rewrite(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) return ::testing::AssertionFailure() << "cannot write the golden file " << path;
  return ::testing::AssertionSuccess();
}

std::string how_to_update() {
  return "after an intended change, run the tests with " + std::string(kUpdateSwitch) +
         "=1 to rewrite the golden files, and read git diff tests/golden before committing";
}

}  // namespace

std::filesystem::path golden_path(std::string_view name) {
  return std::filesystem::path(QUORVIX_GOLDEN_DIR) / std::filesystem::path(name);
}

bool updating_golden_files() {
  // getenv needs a terminated string, which a string_view does not promise, hence the copy.
  const char* value = std::getenv(std::string(kUpdateSwitch).c_str());
  return value != nullptr && std::string_view(value) == "1";
}

::testing::AssertionResult matches_golden_text(std::string_view name, std::string_view text) {
  const std::filesystem::path path = golden_path(name);
  // This comes before the read, so an update run also creates a golden file that does not exist
  // yet, along with its directories.
  if (updating_golden_files()) return rewrite(path, text);
  std::string expected;
  if (!read_file(path, expected)) {
    return ::testing::AssertionFailure()
           << "there is no golden file " << path << " (" << how_to_update() << ")";
  }
  if (expected == text) return ::testing::AssertionSuccess();
  ::testing::AssertionResult differs = same_lines(lines_of_text(expected), lines_of_text(text));
  // The bytes are already known to differ, so equal lines are still a failure, with a message of
  // its own because there is no differing line to show.
  if (differs) {
    // The same lines, yet other bytes: a line end or the file's last LF.
    return ::testing::AssertionFailure()
           << path << " holds the same lines but other line ends (" << how_to_update() << ")";
  }
  return ::testing::AssertionFailure()
         << "the golden file " << path << " differs; " << differs.message() << how_to_update();
}

::testing::AssertionResult matches_golden_printout(std::string_view name, const Lines& printed) {
  return matches_golden_text(name, joined(printed));
}

::testing::AssertionResult matches_golden_screen(std::string_view name, const Screen& screen) {
  ::testing::AssertionResult result = matches_golden_text(name, screen_dump(screen));
  // The dump is added to the failure message only; a pass is returned untouched.
  if (!result) result << "\nthe screen now:\n" << screen_dump(screen);
  return result;
}

}  // namespace quorvix::testing
