// The manual page (docs/zynmenu.1) against what zynmenu says and reads:
// every option of zynmenu --help has an entry under OPTIONS and every entry
// there is an option of the help; every command of the help an entry under
// COMMANDS, and back; every environment variable the suite's code reads (and
// the help names) an entry under ENVIRONMENT; the page names the version
// --version gives. A new option, command or variable is added to the help
// (or the code) and to the page: nothing here changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/usage.h"
#include "common/text/brand.h"

namespace quorvix {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

std::string file_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

const fs::path& source_dir() {
  static const fs::path dir(QUORVIX_SOURCE_DIR);
  return dir;
}

std::vector<std::string> manual_page() {
  return lines_of(file_text(source_dir() / "docs" / "zynmenu.1"));
}

// Every first capture of `pattern` in `text`.
Names matches(const std::string& text, const std::regex& pattern) {
  Names names;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
    names.insert((*it)[1].str());
  }
  return names;
}

// The tag lines of a section of the page: the line after each .TP between
// ".SH NAME" and the next .SH.
std::string entry_tags(const std::vector<std::string>& page, const std::string& section) {
  std::string tags;
  bool inside = false;
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (page[i].starts_with(".SH ")) inside = page[i] == ".SH " + section;
    if (inside && page[i] == ".TP" && i + 1 < page.size()) tags += page[i + 1] + "\n";
  }
  return tags;
}

// The lines of one block of the help: from its heading ("Commands:") to the
// next empty line.
std::string help_block(const std::string& heading) {
  std::string block;
  bool inside = false;
  for (const std::string& line : lines_of(help_text())) {
    if (line == heading) {
      inside = true;
    } else if (inside && line.empty()) {
      break;
    } else if (inside) {
      block += line + "\n";
    }
  }
  return block;
}

// The names in `wanted` that `have` lacks, for the failure message.
std::string lacking(const Names& wanted, const Names& have) {
  std::string text;
  for (const std::string& name : wanted) {
    if (!have.contains(name)) text += " " + name;
  }
  return text.empty() ? " (none)" : text;
}

TEST(ManualPage, HasAnEntryForEveryOptionOfTheHelpAndNoOther) {
  const Names in_help = matches(help_text(), std::regex(R"(--([a-z][a-z0-9-]*))"));
  // A hyphen inside a name is written "\-" on the page, as a name is copied.
  std::string tags = entry_tags(manual_page(), "OPTIONS");
  tags = std::regex_replace(tags, std::regex(R"(([a-z0-9])\\-([a-z]))"), "$1-$2");
  const Names in_page = matches(tags, std::regex(R"(\\-\\-([a-z][a-z0-9-]*))"));
  ASSERT_FALSE(in_help.empty());
  EXPECT_EQ(in_page, in_help) << "options of the help without an entry under OPTIONS:"
                              << lacking(in_help, in_page)
                              << "\nentries under OPTIONS that the help does not name:"
                              << lacking(in_page, in_help);
}

TEST(ManualPage, HasAnEntryForEveryCommandOfTheHelpAndNoOther) {
  const Names in_help = matches(help_block("Commands:"), std::regex(R"((?:^|\n)  ([a-z]+)\b)"));
  const Names in_page =
      matches(entry_tags(manual_page(), "COMMANDS"), std::regex(R"((?:^|\n)\.B[IR]* "?([a-z]+))"));
  ASSERT_FALSE(in_help.empty());
  EXPECT_EQ(in_page, in_help) << "commands of the help without an entry under COMMANDS:"
                              << lacking(in_help, in_page)
                              << "\nentries under COMMANDS that the help does not name:"
                              << lacking(in_page, in_help);
}

// The variables the suite reads: by name in a getenv call, or as a
// QUORVIX_ name anywhere in its code (a constant handed to getenv), in the
// folders the executable is built from.
Names variables_read_by_the_suite() {
  const std::regex by_getenv(R"rx(getenv\("([A-Z_][A-Z0-9_]*)"\))rx");
  const std::regex by_name(R"rx("(QUORVIX_[A-Z0-9_]+)")rx");
  Names names;
  for (const char* folder : {"app", "common", "menu", "bank", "analysis", "sort", "wheel",
                             "charts"}) {
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(source_dir() / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cpp" && extension != ".h") continue;
      const std::string code = file_text(entry.path());
      names.merge(matches(code, by_getenv));
      names.merge(matches(code, by_name));
    }
  }
  return names;
}

TEST(ManualPage, HasAnEntryForEveryVariableTheSuiteReads) {
  Names wanted = variables_read_by_the_suite();
  ASSERT_TRUE(wanted.contains("QUORVIX_HOME")) << "the scan of the code found no variable";
  wanted.merge(matches(help_text(), std::regex(R"(\$([A-Z_][A-Z0-9_]*))")));
  const Names in_page =
      matches(entry_tags(manual_page(), "ENVIRONMENT"), std::regex(R"(\b([A-Z][A-Z0-9_]+)\b)"));
  EXPECT_EQ(lacking(wanted, in_page), " (none)")
      << "variables the suite reads without an entry under ENVIRONMENT";
}

TEST(ManualPage, NamesTheVersionAndWritesItsDashesAsMinusSigns) {
  const std::vector<std::string> page = manual_page();
  ASSERT_FALSE(page.empty()) << "docs/zynmenu.1 is missing";
  std::string title;
  for (const std::string& line : page) {
    if (line.starts_with(".TH ")) title = line;
  }
  EXPECT_NE(title.find("\"" + std::string(kProductTitle) + " " + std::string(kProductVersion) +
                       "\""),
            std::string::npos)
      << title;
  // A plain "-" is a hyphen to groff: an option written so cannot be copied
  // from the page into a shell.
  const std::regex hyphen_option(R"((^|[\s\[(|])--?[a-zA-Z])");
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (page[i].starts_with(".\\\"")) continue;
    EXPECT_FALSE(std::regex_search(page[i], hyphen_option))
        << "line " << i + 1 << " writes an option with hyphens, not \\-: " << page[i];
  }
}

}  // namespace
}  // namespace quorvix
