/*
 * Checks how the folder with the program's data is found and what is said when it is not. The
 * search takes the text of QUORVIX_DATA_DIR and the path of the program file and gives a
 * DataFolder; a failed search throws later, when path() is called on that result. A table of small
 * folder layouts goes through found_in, while other tests compare full error texts and the list of
 * places. The last test hands a DataFolder that is missing from the start to run_command and looks
 * at status, error text and disk.
 */
#include "app/data_folder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "tests/support/error_text.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

namespace fs = std::filesystem;
using testing::error_text;
using testing::Scenario;

// A program installed as opt/bin/zynmenu in a temporary folder, with the
// files of a case around it.
struct LookupCase {
  const char* name;
  std::vector<const char*> files;  // made in the folder (empty files)
  const char* variable;            // QUORVIX_DATA_DIR, relative to the folder (as set, when
                                   // empty); null: not set
  const char* found;               // the folder found, relative; null: none
};

// Turns both outcomes into text, so that one comparison serves the whole table: the found folder
// relative to root, or "(missing)" when path() throws.
std::string found_in(const LookupCase& c, const fs::path& root) {
  std::string variable;
  // An empty variable stays an empty string here. Joined to root it would name the temporary
  // folder itself, and the case of a variable set to nothing would not be tested.
  if (c.variable != nullptr && *c.variable != '\0') variable = (root / c.variable).string();
  // Stands outside the try block because the search itself is not expected to throw;
  // DataFolderMissing belongs to path() below.
  const DataFolder data = find_data_folder(c.variable == nullptr ? nullptr : variable.c_str(),
                                           root / "opt/bin/zynmenu");
  try {
    return data.path().lexically_relative(root).string();
  } catch (const DataFolderMissing&) {
    return "(missing)";
  }
}

TEST(DataFolder, IsFoundBesideTheProgramOrWhereTheVariableSays) {
  // In "a file in its place" the two data paths are themselves made as empty files, so a search
  // that tested for bare existence would wrongly accept them.
  const std::vector<LookupCase> cases = {
      {"installed", {"opt/share/quorvix/data/drive.zyn"}, nullptr, "opt/share/quorvix/data"},
      {"build tree", {"opt/bin/data/drive.zyn"}, nullptr, "opt/bin/data"},
      {"installed before build tree",
       {"opt/share/quorvix/data/drive.zyn", "opt/bin/data/drive.zyn"},
       nullptr,
       "opt/share/quorvix/data"},
      {"variable before both",
       {"opt/share/quorvix/data/drive.zyn", "mine/drive.zyn"},
       "mine",
       "mine"},
      // A variable that names no data folder is not passed over for the
      // installed one: the user asked for that folder.
      {"variable alone", {"opt/share/quorvix/data/drive.zyn"}, "mine", nullptr},
      {"empty variable is not set", {"opt/share/quorvix/data/drive.zyn"}, "", "opt/share/quorvix/data"},
      // A folder without drive.zyn (an install cut short) is no data folder.
      {"folder without drive.zyn",
       {"opt/share/quorvix/data/sys1.zyn", "opt/bin/data/drive.zyn"},
       nullptr,
       "opt/bin/data"},
      {"a file in its place", {"opt/share/quorvix/data", "opt/bin/data"}, nullptr, nullptr},
      {"nothing", {}, nullptr, nullptr},
  };
  for (const LookupCase& c : cases) {
    // A fresh folder for each case keeps the files of one layout out of the next.
    Scenario folder(Scenario::Start::Empty);
    for (const char* file : c.files) folder.with_file(file, "");
    EXPECT_EQ(found_in(c, folder.suite().root()), c.found == nullptr ? "(missing)" : c.found)
        << c.name;
  }
}

TEST(DataFolder, AMissingFolderIsReportedWithEveryPlaceLookedAt) {
  Scenario folder(Scenario::Start::Empty);
  // Gives the two places different faults: bin/data is a file, and the installed folder exists
  // with sys1.zyn but without drive.zyn. The message must name the right reason beside each place.
  folder.with_file("opt/bin/data", "").with_file("opt/share/quorvix/data/sys1.zyn", "");
  const fs::path root = folder.suite().root();
  const fs::path program = root / "opt/bin/zynmenu";
  const DataFolder data = find_data_folder(nullptr, program);
  EXPECT_EQ(error_text<DataFolderMissing>([&] { data.path(); }),
            "the Quorvix data folder (the wheel files and the files a new suite directory is "
            "filled from) is missing; looked for it in:\n  " +
                (root / "opt/share/quorvix/data").string() + " (the installation beside " +
                program.string() + "): it does not hold drive.zyn\n  " +
                (root / "opt/bin/data").string() +
                " (the link of a build tree to its source's data/): it is not a folder\nInstall Quorvix again, or set QUORVIX_DATA_DIR to its "
                "data folder (PREFIX/share/quorvix/data).");

  const fs::path mine = root / "mine";
  // With the variable set, its folder is the one place listed, although the program path is known
  // too, and the closing advice changes to correcting or unsetting the variable.
  const DataFolder named = find_data_folder(mine.c_str(), program);
  EXPECT_EQ(error_text<DataFolderMissing>([&] { named.path(); }),
            "the Quorvix data folder (the wheel files and the files a new suite directory is "
            "filled from) is missing; looked for it in:\n  " +
                mine.string() +
                " (QUORVIX_DATA_DIR): there is no such folder\nSet QUORVIX_DATA_DIR to the data "
                "folder of an installation (PREFIX/share/quorvix/data), or unset it.");

  // Neither a variable nor a program path leaves no place to list, so the message is a different
  // one and not an empty list.
  const DataFolder unknown = find_data_folder(nullptr, std::nullopt);
  EXPECT_EQ(error_text<DataFolderMissing>([&] { unknown.path(); }),
            "the Quorvix data folder cannot be looked for: the system does not tell where the "
            "program's own file is; set QUORVIX_DATA_DIR to the data folder of an installation "
            "(PREFIX/share/quorvix/data)");
}

TEST(DataFolder, ThePlacesAreNamedWithoutDotDot) {
  const std::vector<DataPlace> places = data_places(nullptr, fs::path("/opt/q/bin/zynmenu"));
  ASSERT_EQ(places.size(), 2U);
  // Paths compare by their elements, not by what they lead to, so /opt/q/bin/../share/quorvix/data
  // would fail here.
  EXPECT_EQ(places[0].folder, fs::path("/opt/q/share/quorvix/data"));
  EXPECT_EQ(places[1].folder, fs::path("/opt/q/bin/data"));
  EXPECT_TRUE(data_places(nullptr, std::nullopt).empty());
}

TEST(DataFolder, TheProgramKnowsItsOwnFile) {
  const std::optional<fs::path> file = own_program_file();
  ASSERT_TRUE(file.has_value());
  EXPECT_TRUE(file->is_absolute()) << *file;
  // Ties the test to the name of the test executable: building it under another name makes this
  // line fail.
  EXPECT_EQ(file->filename(), "unit_tests");
}

// What the command line does without its data: it still answers --help and
// --version; an import or an export is refused with the message, exit status
// 1, and makes nothing (not even the suite directory).
TEST(DataFolder, TheCommandLineWithoutItsData) {
  Scenario folder(Scenario::Start::Empty);
  const fs::path home = folder.suite().root() / "home";
  // The suite root is a folder that has not been made, so its later existence would show that a
  // command wrote something. The text given to missing() comes back in the error output after
  // "zynmenu: ".
  const CommandSetting setting{.suite_root = home,
                               .installed_data = DataFolder::missing("no data here")};
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string err;
  };
  const std::vector<Case> cases = {
      {{"--version"}, kExitDone, ""},
      {{"--help"}, kExitDone, ""},
      {{"import", "--highest", "49", "--bonus", "0", "-"}, kExitRefused, "zynmenu: no data here\n"},
      {{"export"}, kExitRefused, "zynmenu: no data here\n"},
  };
  for (const Case& c : cases) {
    std::istringstream in("date,n1,n2,n3,n4,n5,n6\n");
    std::ostringstream out;
    // Made anew for each case, since text left from one command would spoil the exact comparison
    // for the next.
    std::ostringstream err;
    EXPECT_EQ(run_command(c.arguments, {in, out, err}, setting), c.status) << c.arguments[0];
    EXPECT_EQ(err.str(), c.err) << c.arguments[0];
    EXPECT_FALSE(fs::exists(home)) << c.arguments[0];
  }
}

}  // namespace
}  // namespace quorvix
