// zynmenu printouts: one line per printout of the suite's printouts folder,
// newest first: when its job began, its title, its size and its name as
// `print` takes it.
//
//   2026-12-25 18:53:44  spot trend            3,418 bytes  printouts/20261225-185344-spot-trend.txt
#include <array>
#include <cstdio>
#include <ostream>
#include <string>

#include "app/option_parser.h"
#include "app/printout_commands.h"
#include "app/usage.h"
#include "common/files/suite_dir.h"
#include "common/printer/printout_list.h"

namespace quorvix {
namespace {

constexpr std::size_t kTitleWidth = 18;

// "3,418".
std::string grouped(std::uintmax_t value) {
  std::string digits = std::to_string(value);
  // Commas go in from the right, so the positions still to come do not shift: 1234567 becomes
  // 1234,567 at 4, then 1,234,567 at 1. The index is signed because a short number takes it to
  // zero or below, which ends the loop: 418 starts at 0 and gets no comma.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), ",");
  }
  return digits;
}

std::string listing_line(const Printout& printout) {
  const LocalTime& t = printout.name.began;
  std::array<char, 32> when{};
  std::snprintf(when.data(), when.size(), "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  std::string title = printout.name.chart;
  // Only pads: a title longer than the column is kept whole and pushes the rest of its line to the
  // right.
  if (title.size() < kTitleWidth) title.resize(kTitleWidth, ' ');
  std::string size = grouped(printout.size);
  // Right-aligns the size in nine characters, so "3,418" gets four blanks in front.
  if (size.size() < 9) size.insert(0, 9 - size.size(), ' ');
  return std::string(when.data()) + "  " + title + " " + size + " bytes  " +
         (printout.path.parent_path().filename() / printout.path.filename()).generic_string();
}

}  // namespace

int run_printouts(std::span<const std::string> arguments, const CommandStreams& streams,
                  const CommandSetting& setting) {
  // With no specs given, every "--name" argument is refused as an unknown option; what is left to
  // check is operands.
  const ParsedArguments parsed = parse_options(arguments, {});
  if (!parsed.operands.empty()) {
    throw UsageError("printouts takes no arguments; '" + parsed.operands.front() + "' is one");
  }
  const std::filesystem::path folder = SuiteDir(setting.suite_root).printouts();
  const std::vector<Printout> printouts = list_printouts(folder);
  if (printouts.empty()) {
    // The notice goes to the error stream, leaving the output empty for a reader of the list, and
    // the status still counts as done.
    streams.err << kCommandName << ": there are no printouts in " << folder.string() << " yet\n";
    return kExitDone;
  }
  for (const Printout& printout : printouts) streams.out << listing_line(printout) << "\n";
  return kExitDone;
}

}  // namespace quorvix
