// The hand-over: programs built fresh on every start, the screen and the files
// surviving, a missing program reported by name; the registry of the build, the
// random source each program makes, and the harness's own checks.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "common/files/config.h"
#include "common/ui/box.h"
#include "common/ui/title_frame.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::RunEnd;
using testing::Scenario;

// A test program that counts its own runs in a member (which must start at 0
// every time), writes on the screen, and hands over on a key.
class CountingProgram : public Program {
 public:
  // The context is kept by reference, so the one handed to the factory has to outlive the program
  // built from it.
  CountingProgram(SuiteContext& context, int row) : context_(context), row_(row) {}
  ProgramName run() override {
    ++runs_;
    context_.console.put(row_, 1, "runs " + std::to_string(runs_));
    // One run reads exactly one key. "m", "n" and "w" name the next program, and any other key,
    // such as the "q" used below, returns End and so ends the suite.
    Key key = context_.console.wait_key();
    if (key == "m") return ProgramName::Zynmenu;
    if (key == "n") return ProgramName::Zynnew;
    if (key == "w") return ProgramName::Zynwheel;
    return ProgramName::End;
  }

 private:
  SuiteContext& context_;
  int row_;
  int runs_ = 0;
};

// Gives each program its own row, 1 for Zynmenu and 2 for Zynnew, so neither writes over the
// other's count. Zynwheel gets no counting program here, although the "w" key hands over to it.
// Returns the scenario so that calls can be chained.
Scenario& with_counting_programs(Scenario& s) {
  s.with_program(ProgramName::Zynmenu,
                 [](SuiteContext& c) { return std::make_unique<CountingProgram>(c, 1); });
  s.with_program(ProgramName::Zynnew,
                 [](SuiteContext& c) { return std::make_unique<CountingProgram>(c, 2); });
  return s;
}

TEST(Runner, EachStartBuildsTheProgramAfreshAndTheScreenSurvivesTheHandOver) {
  Scenario s;
  // Each start takes one key: Zynmenu reads n, Zynnew reads m, Zynmenu reads n, Zynnew reads q and
  // ends. That makes the four starts of the trail below.
  with_counting_programs(s).keys("nmnq");
  EXPECT_EQ(s.run(ProgramName::Zynmenu), RunEnd::SuiteEnded);
  EXPECT_EQ(s.trail(), (std::vector<ProgramName>{ProgramName::Zynmenu, ProgramName::Zynnew,
                                                 ProgramName::Zynmenu, ProgramName::Zynnew}));
  // Each program has started twice by now. An instance kept between starts would show "runs 2",
  // and a screen cleared at the hand-over would have lost row 1, since Zynnew ran last.
  EXPECT_TRUE(s.shows_rows(1, 2, {"runs 1", "runs 1"}));
}

TEST(Runner, AProgramNotInTheBuildEndsTheSuiteWithItsName) {
  Scenario s;
  // The "w" makes Zynmenu return Zynwheel, so the failure arises at the hand-over and not at the
  // first start.
  with_counting_programs(s).without_program(ProgramName::Zynwheel).keys("w");
  auto outcome = s.run(ProgramName::Zynmenu);
  EXPECT_EQ(outcome, RunEnd::ProgramMissing);
  EXPECT_EQ(outcome.missing, ProgramName::Zynwheel);
  // The error carries the upper-case title of the program, not the spelling of the enumerator.
  EXPECT_NE(outcome.error.find("ZYNWHEEL"), std::string::npos);
}

TEST(Runner, TheRunStopsWhereTheProgramWaitsAfterTheLastKey) {
  Scenario s;
  // Zynmenu uses up the only key, so it is Zynnew that waits with nothing left to read. The run
  // then returns to the test instead of blocking.
  with_counting_programs(s).keys("n");
  EXPECT_EQ(s.run(ProgramName::Zynmenu), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.trail().back(), ProgramName::Zynnew);
  // A scenario can go on after its script is used up: further keys are added and the next run
  // starts directly at Zynnew, which reads the q.
  s.keys("q");
  EXPECT_EQ(s.run(ProgramName::Zynnew), RunEnd::SuiteEnded);
}

TEST(Registry, HoldsEveryProgramOfTheSuite) {
  const ProgramRegistry registry = make_program_registry();
  // The list is written out by hand, so a program added to the suite is checked here only once its
  // name is added too.
  for (const ProgramName name :
       {ProgramName::Zynmenu, ProgramName::Zynnew, ProgramName::Zynnew2, ProgramName::Zynnew3,
        ProgramName::Zynnew5, ProgramName::Zynstat1, ProgramName::Zynstat2, ProgramName::Zynstat3,
        ProgramName::Zynsort, ProgramName::Zynwheel}) {
    EXPECT_NE(registry.find(name), nullptr) << program_title(name);
  }
  // End is the value a program returns to finish the suite, not something that can be started, so
  // a lookup finds nothing.
  EXPECT_EQ(registry.find(ProgramName::End), nullptr);
}

// A test program that makes its random source at its start, as a program
// drawing random numbers does, and writes its first `draws` numbers on row 1.
class DrawingProgram : public Program {
 public:
  // The source is made in the constructor, not in run(), so its sequence begins anew with each
  // program built. It comes from the parameter, which does not depend on the order of the members.
  DrawingProgram(SuiteContext& context, int draws)
      : context_(context), random_(context.make_random()), draws_(draws) {}
  ProgramName run() override {
    std::string numbers;
    for (int i = 0; i < draws_; ++i) {
      // A number below 1 prints as "0.8833 ", seven characters and the terminator, which leaves
      // room to spare in the 16.
      char text[16];
      std::snprintf(text, sizeof text, "%.4f ", random_->uniform());
      numbers += text;
    }
    context_.console.put(1, 1, numbers);
    return ProgramName::End;
  }

 private:
  SuiteContext& context_;
  std::unique_ptr<RandomSource> random_;
  int draws_;
};

Scenario& with_drawing_program(Scenario& s, int draws) {
  // `draws` is captured by value because the factory is called later, during run(), when this
  // function's parameter no longer exists.
  return s.with_program(ProgramName::Zynwheel, [draws](SuiteContext& c) {
    return std::make_unique<DrawingProgram>(c, draws);
  });
}

TEST(RandomSource, EveryStartOfAProgramDrawsTheSameFixedSequence) {
  Scenario s;
  with_drawing_program(s, 3);
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::SuiteEnded);
  // The program leaves a blank after its last number, which the trimmed row drops. The text is
  // kept because the second run writes to the same row.
  const std::string first = s.row_trimmed(1);
  // SplitMix64 from state 0: 0xE220A8397B1DCDAF / 2^64, ...
  EXPECT_EQ(first, "0.8833 0.4315 0.0264");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::SuiteEnded);
  // A generator that carried on from the first run would show its fourth to sixth numbers here.
  EXPECT_EQ(s.row_trimmed(1), first);
}

TEST(RandomSource, ATestGivesTheProgramItsOwnNumbers) {
  Scenario s;
  with_drawing_program(s, 2).random_numbers({0.25, 0.5});
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::SuiteEnded);
  EXPECT_TRUE(s.shows(1, 1, "0.2500 0.5000 "));
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::SuiteEnded);  // from the first number again
  EXPECT_TRUE(s.shows(1, 1, "0.2500 0.5000 "));
}

TEST(RandomSource, AProgramDrawingMoreThanTheTestGaveEndsTheRun) {
  Scenario s;
  with_drawing_program(s, 3).random_numbers({0.25, 0.5});
  // The first two draws succeed and the third finds no number left, which ends the run with an
  // error instead of repeating or inventing a value.
  const auto outcome = s.run(ProgramName::Zynwheel);
  EXPECT_EQ(outcome, RunEnd::Error);
  EXPECT_EQ(outcome.error, "the program drew more than the 2 scripted random numbers");
  // The numbers are checked when they are given, before any run. 0.5 was accepted above, so it is
  // 1.0 that is refused.
  EXPECT_THROW(s.random_numbers({0.5, 1.0}), std::invalid_argument);
}

// A test program that paints the screen and ends the suite.
class Painter : public Program {
 public:
  Painter(Console& console, std::function<void(Console&)> paint)
      : console_(console), paint_(std::move(paint)) {}
  ProgramName run() override {
    paint_(console_);
    return ProgramName::End;
  }

 private:
  Console& console_;
  std::function<void(Console&)> paint_;
};

// Runs a Painter of `paint` to its end.
void paint(Scenario& s, std::function<void(Console&)> paint) {
  // The factory holds its own copy of `paint` and hands a further copy to each Painter, so it can
  // build the program more than once.
  s.with_program(ProgramName::Zynmenu, [paint](SuiteContext& c) {
    return std::make_unique<Painter>(c.console, paint);
  });
  // An ASSERT needs a function returning void, and on failure it leaves only this helper: the
  // calling test goes on with its next statement.
  ASSERT_EQ(s.run(ProgramName::Zynmenu), RunEnd::SuiteEnded);
}

TEST(Harness, ShowsChecksTextAndTheColoursOfEveryCell) {
  Scenario s;
  paint(s, [](Console& console) {
    console.color(kYellowOnBlack);
    console.put(3, 31, "MENU");
    // MENU fills columns 31 to 34, so this repaints its last letter in other colours and leaves
    // one word in two colour runs.
    console.color(kBlinkingLightGreenOnBlue);
    console.put(3, 34, "U");
  });
  EXPECT_TRUE(s.shows(3, 31, "MEN", kYellowOnBlack));
  EXPECT_TRUE(s.shows(3, 34, "U", kBlinkingLightGreenOnBlue));
  EXPECT_TRUE(s.shows(3, 31, "MENU"));
  // The text matches but the cell of the U has other colours, and one such cell is enough to fail.
  // Without a colour argument, as in the line before, only the text counts.
  EXPECT_FALSE(s.shows(3, 31, "MENU", kYellowOnBlack));
  EXPECT_FALSE(s.shows(3, 31, "MENX", kYellowOnBlack));
  EXPECT_FALSE(s.shows(3, 31, "MENX"));

  // A failure names the place and prints the whole screen with its colours.
  const std::string message = s.shows(3, 31, "MENU", kYellowOnBlack).message();
  // Colours print as foreground, background: 14,0 is yellow on black and 26,1 is blinking light
  // green on blue. The place named is the first cell that differs, column 34, not the start of the
  // text.
  EXPECT_NE(message.find("(3, 34) of \"MENU\" is in (26,1), not (14,0)"), std::string::npos)
      << message;
  EXPECT_NE(message.find("  3 |                              MENU "), std::string::npos) << message;
  // Neighbouring cells of equal colours are joined into one run, and the runs together cover
  // columns 1 to 80, with 7,0 where nothing was painted.
  EXPECT_NE(message.find("[1-30 7,0] [31-33 14,0] [34-34 26,1] [35-80 7,0]"), std::string::npos)
      << message;
}

TEST(Harness, ShowsRowsComparesABlockOfRowsWithoutTheirTrailingBlanks) {
  Scenario s;
  paint(s, [](Console& console) {
    console.put(5, 3, "first");
    console.put(7, 1, "third  ");
  });
  // "first" was put at column 3, so its row begins with two blanks that belong to the expected
  // text. Row 6 was never written and compares as empty.
  EXPECT_TRUE(s.shows_rows(5, 7, {"  first", "", "third"}));
  EXPECT_TRUE(s.shows_rows(5, 7, {"  first   ", "  ", "third"}));
  // Only trailing blanks are ignored. Here the two leading ones are missing, so row 5 differs.
  const auto wrong = s.shows_rows(5, 7, {"first", "", "third"});
  EXPECT_FALSE(wrong);
  EXPECT_NE(std::string(wrong.message()).find("row 5 shows \"  first\"\n   expected \"first\""),
            std::string::npos)
      << wrong.message();
  EXPECT_FALSE(s.shows_rows(5, 6, {"  first"}));  // two rows, one text
  EXPECT_TRUE(s.shows_in_row(7, "ird"));
  EXPECT_FALSE(s.shows_in_row(6, "ird"));
}

TEST(Harness, PrintoutsCompareLineByLineAndMarkTheFirstDifference) {
  using testing::same_lines;
  EXPECT_TRUE(same_lines({"a", "\f"}, {"a", "\f"}));
  // The expected lines come first, the printed ones second. They differ only in the blank after
  // the 4, which counts here, unlike in shows_rows.
  const auto differs = same_lines({"1", "2", "3", "4 ", "5", "\f"}, {"1", "2", "3", "4", "5", "\f"});
  ASSERT_FALSE(differs);
  EXPECT_EQ(std::string(differs.message()),
            "expected 6 lines, printed 6; the first difference is at line 4 (- expected, + printed):\n"
            "      1  \"1\"\n"
            "      2  \"2\"\n"
            "      3  \"3\"\n"
            "-     4  \"4 \"\n"
            "-     5  \"5\"\n"
            "-     6  <FF>\n"
            "+     4  \"4\"\n"
            "+     5  \"5\"\n"
            "+     6  <FF>\n");
  // When one side runs out of lines, the report puts a marker in place of the missing line, here
  // on the printed side.
  const auto shorter = same_lines({"a", "b"}, {"a"});
  EXPECT_NE(std::string(shorter.message()).find("+        (no more lines)"), std::string::npos)
      << shorter.message();
}

// QUORVIX_UPDATE_GOLDEN as the test found it, put back when the test ends:
// the test sets and clears it itself, also in a run that rewrites the files.
class UpdateSwitchKept {
 public:
  // The value is copied into kept_ before the variable is cleared, because the pointer from getenv
  // may not outlive unsetenv.
  UpdateSwitchKept() {
    if (const char* value = std::getenv("QUORVIX_UPDATE_GOLDEN")) kept_ = value;
    ::unsetenv("QUORVIX_UPDATE_GOLDEN");
  }
  // Runs on every way out of the test's scope, also when an ASSERT returns early.
  ~UpdateSwitchKept() {
    if (kept_) {
      ::setenv("QUORVIX_UPDATE_GOLDEN", kept_->c_str(), 1);
    } else {
      ::unsetenv("QUORVIX_UPDATE_GOLDEN");
    }
  }
  // A copy would put the variable back a second time, at the end of its own life.
  UpdateSwitchKept(const UpdateSwitchKept&) = delete;
  UpdateSwitchKept& operator=(const UpdateSwitchKept&) = delete;

 private:
  // Empty when the variable was not set at all, which is different from set to an empty text: the
  // first is cleared again at the end, the second set again.
  std::optional<std::string> kept_;
};

// A golden file named by an absolute path stands where it is named: here in
// the temporary folder, not among the suite's golden files.
TEST(Harness, AGoldenFileIsTheExpectationAndIsRewrittenOnlyOnRequest) {
  // Has to come before the first golden comparison: with the switch still set from outside, the
  // missing file would be written instead of reported.
  const UpdateSwitchKept kept;
  // The process id in the name keeps test processes that run at the same time from sharing one
  // file.
  const std::string name = (std::filesystem::temp_directory_path() /
                            ("quorvix-golden-" + std::to_string(::getpid()) + ".txt"))
                               .string();
  const testing::Lines printed{"  Quorvix (tm)", "", "last", "\f"};
  ASSERT_FALSE(testing::updating_golden_files());
  const auto missing = testing::matches_golden_printout(name, printed);
  EXPECT_FALSE(missing);
  EXPECT_NE(std::string(missing.message()).find("QUORVIX_UPDATE_GOLDEN=1"), std::string::npos)
      << missing.message();

  ::setenv("QUORVIX_UPDATE_GOLDEN", "1", 1);
  EXPECT_TRUE(testing::matches_golden_printout(name, printed));
  ::unsetenv("QUORVIX_UPDATE_GOLDEN");
  // Read in binary so that the comparison sees the line ends as they were written.
  std::ifstream in(name, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Each line is closed by a newline, the form feed too, and the empty second line leaves two
  // newlines in a row.
  EXPECT_EQ(written, "  Quorvix (tm)\n\nlast\n\f\n");

  EXPECT_TRUE(testing::matches_golden_printout(name, printed));
  // The switch is off again, so the file stays as it is and supplies the "-" side, "last", while
  // the new printout supplies the "+" side, "first".
  const auto differs =
      testing::matches_golden_printout(name, {"  Quorvix (tm)", "", "first", "\f"});
  EXPECT_FALSE(differs);
  EXPECT_NE(std::string(differs.message()).find("-     3  \"last\"\n"), std::string::npos)
      << differs.message();
  EXPECT_NE(std::string(differs.message()).find("+     3  \"first\"\n"), std::string::npos)
      << differs.message();
  // Only EXPECTs stand between the writing of the file and this line, so a failed check does not
  // leave it behind.
  std::filesystem::remove(name);
}

TEST(Harness, AGoldenScreenHoldsTheRowsTheirColoursTheBorderAndTheCursor) {
  Scenario s;
  paint(s, [](Console& console) {
    console.color(kYellowOnBlack);
    console.put(3, 31, "MENU");
  });
  const std::string dump = testing::screen_dump(s.screen());
  EXPECT_NE(dump.find("  3 |                              MENU "), std::string::npos) << dump;
  EXPECT_NE(dump.find("[1-30 7,0] [31-34 14,0] [35-80 7,0]"), std::string::npos) << dump;
  // Four letters from column 31 leave the cursor at column 35.
  EXPECT_NE(dump.find("border 0, cursor at (3, 35)"), std::string::npos) << dump;
  Scenario blue;
  paint(blue, [](Console& console) {
    console.color(kYellowOnBlue);
    console.put(3, 31, "MENU");
  });
  // Both screens hold the same letters in the same place and differ only in the background, 0
  // against 1, so this fails on colour alone.
  const auto differs = testing::same_screen(s.screen(), blue.screen());
  EXPECT_FALSE(differs);
  EXPECT_NE(std::string(differs.message()).find("[31-34 14,1]"), std::string::npos)
      << differs.message();
}

TEST(Harness, BoxesAndTitleFramesAreCheckedWhole) {
  Scenario s;
  paint(s, [](Console& console) {
    console.color(kYellowOnRed);
    draw_title_frame(console, {.notice = " notice "});
    draw_box(console, 9, 20, 13, 60);
    draw_box_divider(console, 11, 20, 60);
  });
  EXPECT_TRUE(
      testing::shows_title_frame(s.screen(), {.notice = " notice ", .colours = kYellowOnRed}));
  EXPECT_TRUE(testing::shows_box(
      s.screen(), {.top = 9, .left = 20, .bottom = 13, .right = 60, .dividers = {11}},
      kYellowOnRed));
  // The box on the screen has a divider at row 11, so leaving it out of the description has to
  // fail, just as a wrong edge or a wrong colour does in the checks that follow.
  EXPECT_FALSE(testing::shows_box(s.screen(), {.top = 9, .left = 20, .bottom = 13, .right = 60},
                                  kYellowOnRed))
      << "the divider is not a side";
  EXPECT_FALSE(testing::shows_box(
      s.screen(), {.top = 9, .left = 20, .bottom = 13, .right = 61, .dividers = {11}},
      kYellowOnRed));
  EXPECT_FALSE(testing::shows_box(
      s.screen(), {.top = 9, .left = 20, .bottom = 13, .right = 60, .dividers = {11}},
      kYellowOnBlue));
  EXPECT_FALSE(
      testing::shows_title_frame(s.screen(), {.notice = " other ", .colours = kYellowOnRed}));
  Scenario broken;
  paint(broken, [](Console& console) {
    console.color(kYellowOnRed);
    draw_box(console, 9, 20, 13, 60);
    // Overwrites the bottom right corner of a box that is otherwise whole, so a check that looked
    // only at the sides would miss it.
    console.put(13, 60, "+");
  });
  const auto corner = testing::shows_box(
      broken.screen(), {.top = 9, .left = 20, .bottom = 13, .right = 60}, kYellowOnRed);
  EXPECT_FALSE(corner);
  EXPECT_NE(std::string(corner.message()).find("row 13 column 20 shows \"╚═"), std::string::npos)
      << corner.message();
}

TEST(Harness, ARunOutcomePrintsItsEndItsErrorAndTheScreen) {
  // The members are, in order, the end, the error, the missing program and the screen. Comparing
  // an outcome with a RunEnd looks at the end alone, whatever the error says.
  testing::RunOutcome outcome{RunEnd::Error, "a/numbers.zyn: cannot be read", std::nullopt,
                              "  1 |screen|\n"};
  EXPECT_TRUE(outcome == RunEnd::Error);
  EXPECT_FALSE(outcome == RunEnd::ScriptUsedUp);
  EXPECT_EQ(::testing::PrintToString(outcome),
            "Error (a/numbers.zyn: cannot be read), the screen then:\n  1 |screen|\n");
}

TEST(ProgramNames, AreComparedWithoutRegardToCase) {
  EXPECT_EQ(program_from_name("zynstat2"), ProgramName::Zynstat2);
  EXPECT_EQ(program_from_name("ZynWheel"), ProgramName::Zynwheel);
  EXPECT_EQ(program_from_name("ZYNNEW"), ProgramName::Zynnew);
  EXPECT_EQ(program_from_name("ZYNNEW4"), std::nullopt);
  // END is no program name either, so a text cannot be turned into the value that ends the suite.
  EXPECT_EQ(program_from_name("END"), std::nullopt);
  EXPECT_EQ(program_title(ProgramName::Zynnew5), "ZYNNEW5");
}

TEST(Installation, AFirstStartHasTheInstalledConfigurationAndAnEmptyDatabaseOnDriveA) {
  Scenario s;
  EXPECT_EQ(read_drive_letter(s.suite()), "");
  EXPECT_EQ(read_flag(s.suite(), kStartFlagFile), 0);
  EXPECT_EQ(read_flag(s.suite(), kSortFlagFile), 0);
  // Each drive has a setup file of its own, which names its drive and otherwise holds the same
  // starting values.
  for (const char* letter : {"A", "B", "C"}) {
    GameSetup setup = read_setup(s.suite(), DriveLetter(letter).setup_file());
    EXPECT_EQ(setup, (GameSetup{letter, "N", "0", 0, 0}));
  }
  EXPECT_EQ(read_setup(s.suite(), kCurrentSetupFile), (GameSetup{"A", "N", "0", 0, 0}));
  // Checks the bytes behind the parsed setup: texts in quotes, numbers bare, and a line ended by
  // CR LF.
  EXPECT_EQ(s.file("a/numbers.zyn"), "\"A\",\"N\",\"0\",0,0\r\n");
  EXPECT_TRUE(s.suite().drive_ready("B"));
  EXPECT_TRUE(s.suite().drive_ready("c"));
}

TEST(Installation, NeverOverwritesAUsersFiles) {
  Scenario s;
  // The values differ from the installed "A","N","0",0,0 in every field, so an overwritten file
  // could not pass for the user's own.
  s.with_file("setup.zyn", "\"B\",\"Y\",\"1\",152,49\r\n");
  install_missing_files(std::filesystem::path(QUORVIX_SOURCE_DIR) / "data", s.suite());
  EXPECT_EQ(s.file("setup.zyn"), "\"B\",\"Y\",\"1\",152,49\r\n");
}

}  // namespace
}  // namespace quorvix
