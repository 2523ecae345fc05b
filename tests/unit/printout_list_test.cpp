// The printouts folder: the names the print device gives and reads back, the
// listing newest first, and the file a name given on the command line stands for.
#include "common/printer/printout_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "common/files/file_error.h"
#include "common/printer/printout_names.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

namespace fs = std::filesystem;

// One file name and what reading it back should give. The time and number matter only when a chart
// is expected.
struct NameCase {
  const char* file;
  std::optional<std::string> chart;  // nullopt: no printout's name
  LocalTime began{};
  // A name without a number at its end counts as the first of its second, just as
  // printout_file_name gives it no suffix.
  int number = 1;
};

TEST(PrintoutNames, AreReadBackAsTheyAreMade) {
  const LocalTime time{2026, 12, 25, 18, 53, 44};
  EXPECT_EQ(printout_file_name(time, "spot trend"), "20261225-185344-spot-trend.txt");
  EXPECT_EQ(printout_file_name(time, "spot trend", 2), "20261225-185344-spot-trend-2.txt");
  EXPECT_EQ(printout_file_name(time, ""), "20261225-185344-printout.txt");

  // Reading turns the hyphens of the chart back into blanks and takes a number at the end as the
  // printout's number. The refused names lack the extension, have a letter in the time, lack the
  // hyphen between date and time, have an empty chart, or carry no time at all.
  const NameCase cases[] = {
      {"20261225-185344-spot-trend.txt", "spot trend", time},
      {"20261225-185344-spot-trend-12.txt", "spot trend", time, 12},
      {"20270102-030405-number-occurrence.txt", "number occurrence", {2027, 1, 2, 3, 4, 5}},
      {"20261225-185344-spot-trend", std::nullopt},
      {"20261225-18534x-spot-trend.txt", std::nullopt},
      {"20261225185344-spot-trend.txt", std::nullopt},
      {"20261225-185344-.txt", std::nullopt},
      {"notes.txt", std::nullopt},
  };
  for (const NameCase& c : cases) {
    const std::optional<PrintoutName> name = read_printout_name(c.file);
    // Stops at a mismatch, because the lines below dereference both optionals. After it, either
    // both hold a value or both are empty, and the empty pair is skipped.
    ASSERT_EQ(name.has_value(), c.chart.has_value()) << c.file;
    if (!name) continue;
    EXPECT_EQ(name->chart, *c.chart) << c.file;
    EXPECT_EQ(name->number, c.number) << c.file;
    // The first and last parts of the time stand for the whole stamp between them.
    EXPECT_EQ(name->began.year, c.began.year) << c.file;
    EXPECT_EQ(name->began.second, c.began.second) << c.file;
  }
}

// A suite directory of its own for each test, its printouts folder made.
class PrintoutFolder : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(folder()); }

  fs::path folder() const { return suite_.suite().printouts(); }
  // Fills the file with exactly this many bytes, so the size shown in a listing can be checked.
  void file(const std::string& name, std::size_t size) {
    suite_.with_file("printouts/" + name, std::string(size, 'x'));
  }

  testing::Scenario suite_{testing::Scenario::Start::Empty};
  // Must stay below suite_: members are initialised in the order of their declaration, and this
  // one reads from it.
  const fs::path root_ = suite_.suite().root();
};

TEST_F(PrintoutFolder, ListsThePrintoutsNewestFirstAndNothingElse) {
  file("20261222-153012-spot-trend.txt", 10);
  file("20261225-090000-wheel-bet.txt", 20);
  // Same second as the file above, so the number decides: the higher one counts as newer and is
  // listed first.
  file("20261225-090000-wheel-bet-2.txt", 30);
  file("20270101-000000-database-listing.txt", 40);
  // Left out because its name is not a printout's. The folder below has a proper printout name,
  // and the latest date, but is left out because it is not a file.
  file("notes.txt", 5);
  fs::create_directory(folder() / "20271231-000000-a-folder.txt");
  std::vector<std::string> listed;
  for (const Printout& p : list_printouts(folder())) {
    listed.push_back(p.path.filename().string() + " " + p.name.chart + " " + std::to_string(p.size));
  }
  EXPECT_EQ(listed, (std::vector<std::string>{
                        "20270101-000000-database-listing.txt database listing 40",
                        "20261225-090000-wheel-bet-2.txt wheel bet 30",
                        "20261225-090000-wheel-bet.txt wheel bet 20",
                        "20261222-153012-spot-trend.txt spot trend 10",
                    }));
  // A folder that does not exist gives an empty list rather than an error.
  EXPECT_TRUE(list_printouts(root_ / "missing").empty());
}

TEST_F(PrintoutFolder, ANameStandsForAFileOfTheFolderOnly) {
  file("20261222-153012-spot-trend.txt", 10);
  const fs::path printout = folder() / "20261222-153012-spot-trend.txt";
  std::ofstream(root_ / "elsewhere.txt") << "x";
  fs::create_directory(folder() / "20271231-000000-a-folder.txt");
  const fs::path here = fs::current_path();
  // Relative names such as "printouts/..." are resolved from here. The current path belongs to the
  // whole process, so it is put back at the end of the test.
  fs::current_path(root_);
  struct Case {
    std::string given;
    bool found;
    std::string why;  // in the refusal
  };
  // The first four spell the same file in different ways. The two "elsewhere" entries are refused
  // for where they lead, and the last one lies in the right folder but is a directory.
  const Case cases[] = {
      {"20261222-153012-spot-trend.txt", true, ""},
      {"printouts/20261222-153012-spot-trend.txt", true, ""},
      {printout.string(), true, ""},
      {"./printouts/../printouts/20261222-153012-spot-trend.txt", true, ""},
      {"20261222-153012-hit-sequence.txt", false, "there is no"},
      {(root_ / "elsewhere.txt").string(), false, "it is not in"},
      {"../elsewhere.txt", false, "it is not in"},
      {"printouts/20271231-000000-a-folder.txt", false, "is not a regular file"},
  };
  for (const Case& c : cases) {
    try {
      // canonical() removes the ".." steps and makes both sides absolute, so different spellings
      // of one file compare equal.
      EXPECT_EQ(fs::canonical(printout_named(folder(), c.given)), fs::canonical(printout))
          << c.given;
      // Reached only when no error was thrown, so a name that should be refused but is accepted
      // fails here.
      EXPECT_TRUE(c.found) << c.given;
    } catch (const FileError& error) {
      EXPECT_FALSE(c.found) << c.given << ": " << error.what();
      // The refusal repeats the name as it was given, not the path it was resolved to.
      EXPECT_NE(std::string(error.what()).find(c.given + " is not a printout: "),
                std::string::npos)
          << error.what();
      EXPECT_NE(std::string(error.what()).find(c.why), std::string::npos) << error.what();
    }
  }
  fs::current_path(here);
}

}  // namespace
}  // namespace quorvix
