/*
 * Drives a Printer over several print devices and compares the lines or file bytes that come out.
 * A Printer opens a job when it is built, gathers text into a current line and hands finished
 * lines to its device; end() delivers the job, and the destructor abandons one left open. After a
 * failed line the device gets neither call. Layout tests need only the lines, so they go through
 * printed_lines, while failure tests keep the device in an outer scope and inspect it once the
 * Printer is gone. PageCounter is checked by its break positions and then with a callback that
 * prints. The file tests write to a real folder under a clock that stands still, which makes the
 * file names predictable.
 */
#include "common/printer/printer.h"

#include "common/printer/closing.h"
#include "common/printer/file_print_device.h"
#include "common/printer/page_counter.h"
#include "common/printer/recording_print_device.h"
#include "tests/support/checks.h"
#include "tests/support/printed_lines.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvix {
namespace {

namespace fs = std::filesystem;
using testing::Lines;
using testing::printed_lines;
using testing::same_lines;

// The blanks around the 7 come from number(); text() adds none of its own, as the tab and wrap
// tests below rely on.
TEST(Printer, TextAndNumbersContinueTheLine) {
  EXPECT_EQ(printed_lines([](Printer& p) { p.text("Count").number(7).text("Drawings").end_line(); }),
            Lines{"Count 7 Drawings"});
}

// Columns count from 1. After "ab" the next column is 3, so tab(10) writes 10 - 3 = 7 blanks and
// the x lands in column 10.
TEST(Printer, TabMovesRightByBlanks) {
  EXPECT_EQ(printed_lines([](Printer& p) { p.text("ab").tab(10).text("x").end_line(); }),
            Lines{"ab       x"});
}

// Four characters leave the position at column 5, so tab(5) has nothing to do. Neither a blank nor
// a new line may appear in the result.
TEST(Printer, TabAtTheColumnWritesNothing) {
  RecordingPrintDevice device;
  Printer printer(device, "chart");
  printer.text("abcd").tab(5);
  EXPECT_EQ(printer.column(), 5);
  printer.end();
  EXPECT_EQ(device.all_lines(), Lines{"abcd"});
}

// Column 3 is already behind the position, which is 7 after "abcdef". The held line is sent and
// the tab is applied to a fresh one: two blanks, then x in column 3.
TEST(Printer, TabLeftOfThePositionContinuesOnTheNextLine) {
  EXPECT_EQ(printed_lines([](Printer& p) { p.text("abcdef").tab(3).text("x").end_line(); }),
            (Lines{"abcdef", "  x"}));
}

TEST(Printer, LinesRunOnAfterEightyCharacters) {
  const std::string eighty(80, 'a');
  // Exactly 80 characters must give one line. Wrapping as soon as the line is full, rather than
  // when the 81st character arrives, would add an empty line here.
  EXPECT_EQ(printed_lines([&](Printer& p) { p.line(eighty); }), Lines{eighty});
  EXPECT_EQ(printed_lines([&](Printer& p) { p.line(eighty + "b"); }), (Lines{eighty, "b"}));
  // The wrap also works across separate text() calls: 161 characters in three pieces come out as
  // 80, 80 and 1.
  EXPECT_EQ(printed_lines([&](Printer& p) { p.text(eighty).text(eighty).text("c").end_line(); }),
            (Lines{eighty, eighty, "c"}));
  // A tab past column 80 stops at column 80.
  EXPECT_EQ(printed_lines([](Printer& p) { p.tab(200).text("z").end_line(); }),
            Lines{std::string(79, ' ') + "z"});
}

// A table row wider than 80 characters goes out whole, after what the line
// holds already; text after it starts a line of its own.
TEST(Printer, AWideLineIsSentWhole) {
  // 78 + 5 = 83 characters, so line() would break this row after column 80.
  const std::string wide = std::string(78, 'a') + " 1234";
  EXPECT_EQ(printed_lines([&](Printer& p) { p.wide_line(wide); }), Lines{wide});
  // The held "12)" is joined to the row, giving 86 characters on one line. Calling line("next")
  // afterwards shows that the row was ended and left nothing behind.
  EXPECT_EQ(printed_lines([&](Printer& p) {
              p.text("12)").wide_line(wide);
              p.line("next");
            }),
            (Lines{"12)" + wide, "next"}));
  EXPECT_EQ(printed_lines([](Printer& p) { p.wide_line("short"); }), Lines{"short"});
}

// A held line is ended before the form feed goes out. With nothing held, no empty line is put in
// front of it, so both cases give the same two lines.
TEST(Printer, FormFeedIsALineOfItsOwn) {
  EXPECT_EQ(printed_lines([](Printer& p) {
              p.text("last");
              p.form_feed();
            }),
            (Lines{"last", "\f"}));
  EXPECT_EQ(printed_lines([](Printer& p) {
              p.line("last");
              p.form_feed();
            }),
            (Lines{"last", "\f"}));
}

TEST(Printer, EndingTheJobSendsTheUnfinishedLineOnceAndSaysWhereItWent) {
  RecordingPrintDevice device;
  device.deliver_as({.file = "printouts/spot.txt", .command = "lp"});
  {
    // The inner scope destroys the Printer before the job is inspected, so the checks below also
    // cover what the destructor does after end().
    Printer printer(device, "spot trend");
    printer.text("tail");
    const PrintDelivery delivery = printer.end();
    EXPECT_EQ(delivery.file, "printouts/spot.txt");
    EXPECT_EQ(delivery.command, "lp");
    // An ended Printer refuses text at once, before a line is complete; otherwise the text would
    // be held with no job left to send it to.
    EXPECT_THROW(printer.text("more"), PrinterNotReady);
    EXPECT_THROW(printer.end(), PrinterNotReady) << "a job ends once";
  }
  // ASSERT rather than EXPECT, because the lines below index jobs()[0] and must not run on an
  // empty list.
  ASSERT_EQ(device.jobs().size(), 1u);
  EXPECT_EQ(device.jobs()[0].chart, "spot trend");
  EXPECT_EQ(device.jobs()[0].lines, Lines{"tail"});
  EXPECT_TRUE(device.jobs()[0].ended);
  // The destructor ran after end() and must leave the delivered job alone: the tail is there once
  // and the job is not marked abandoned.
  EXPECT_FALSE(device.jobs()[0].abandoned);
}

// A program that fails while printing leaves the destructor to stop the job:
// what was sent is kept, but the job is not delivered as a finished one.
TEST(Printer, DestructorAbandonsAnUnfinishedJob) {
  RecordingPrintDevice device;
  {
    Printer printer(device, "chart");
    // Neither end_line() nor end() follows, so "tail" can reach the device only through the
    // destructor.
    printer.text("tail");
  }
  ASSERT_EQ(device.jobs().size(), 1u);
  EXPECT_EQ(device.jobs()[0].lines, Lines{"tail"});
  EXPECT_FALSE(device.jobs()[0].ended);
  EXPECT_TRUE(device.jobs()[0].abandoned);
}

// Sends lines "1", "2", ... until the printer fails; returns how many it sent.
int print_until_failure(RecordingPrintDevice& device, int lines) {
  Printer printer(device, "chart");
  for (int i = 1; i <= lines; ++i) {
    try {
      printer.line(std::to_string(i));
    } catch (const PrinterNotReady&) {
      return i - 1;
    }
  }
  return lines;
}

TEST(Printer, FailureAtLineKLeavesTheEarlierLinesPrinted) {
  RecordingPrintDevice device;
  device.fail_at_line(3);
  EXPECT_EQ(print_until_failure(device, 5), 2);
  EXPECT_EQ(device.all_lines(), (Lines{"1", "2"}));
  EXPECT_FALSE(device.jobs()[0].ended);
}

TEST(Printer, FailingLinesAreCountedOverAllJobs) {
  RecordingPrintDevice device;
  device.fail_at_line(3);
  EXPECT_EQ(print_until_failure(device, 2), 2);
  EXPECT_EQ(print_until_failure(device, 2), 0);
  ASSERT_EQ(device.jobs().size(), 2u);
  EXPECT_EQ(device.jobs()[0].lines, (Lines{"1", "2"}));
  EXPECT_TRUE(device.jobs()[0].abandoned);
  EXPECT_TRUE(device.jobs()[1].lines.empty());
}

// A printer that fails once, at its `fail_at`-th line, and would take the
// lines after it: only the Printer itself can keep them from being sent.
class FailsOnceDevice final : public PrintDevice {
 public:
  explicit FailsOnceDevice(int fail_at) : fail_at_(fail_at) {}
  void begin_job(std::string_view) override {}
  void write_line(std::string_view line) override {
    // The attempt is counted before the test, so the failing line uses up its number and the next
    // call gets past this check. The throw comes before the line is stored, so a refused line does
    // not show up in lines().
    if (++sent_ == fail_at_) throw PrinterNotReady("out of paper");
    lines_.emplace_back(line);
  }
  PrintDelivery end_job() override {
    ended_ = true;
    return {};
  }
  void abandon_job() override { abandoned_ = true; }
  const Lines& lines() const { return lines_; }
  // True after either way of closing a job, so a false result shows that the Printer called
  // neither end_job() nor abandon_job().
  bool ended() const { return ended_ || abandoned_; }

 private:
  int fail_at_;
  int sent_ = 0;
  Lines lines_;
  bool ended_ = false;
  bool abandoned_ = false;
};

TEST(Printer, AbandonsTheJobAfterAFailure) {
  // Line "1" is taken and "partial" fails as the second. The device would accept "3" and the form
  // feed, so their exceptions must come from the Printer remembering the failure.
  FailsOnceDevice device(2);
  EXPECT_NO_THROW({
    Printer printer(device, "chart");
    printer.line("1");
    printer.text("partial");
    EXPECT_THROW(printer.end_line(), PrinterNotReady);
    EXPECT_THROW(printer.line("3"), PrinterNotReady);
    EXPECT_THROW(printer.form_feed(), PrinterNotReady);
  });
  // Checked after the destructor has run: it must not send "partial" again, nor close a job whose
  // device has failed.
  EXPECT_EQ(device.lines(), Lines{"1"});
  EXPECT_FALSE(device.ended());
}

// The held text is first sent by the destructor, where the device throws. An exception leaving a
// destructor would terminate the program, so the Printer has to catch it there.
TEST(Printer, DestructorSwallowsAFailureOfTheLastLine) {
  FailsOnceDevice device(1);
  EXPECT_NO_THROW({
    Printer printer(device, "chart");
    printer.text("unfinished");
  });
  EXPECT_TRUE(device.lines().empty());
}

// The job begins in the constructor. When that throws, no Printer exists and no destructor runs,
// so the device must be left without a half-made job.
TEST(Printer, FailureAtJobStartThrowsFromTheConstructor) {
  RecordingPrintDevice device;
  device.fail_at_job_start(true);
  EXPECT_THROW(Printer(device, "chart"), PrinterNotReady);
  EXPECT_TRUE(device.jobs().empty());
}

// Where a counter's breaks fall over `lines` lines: each break as the line
// count at which it came, and its number.
struct Break {
  int after_lines;
  int number;
  friend bool operator==(const Break&, const Break&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Break. A
// failed comparison then prints {43, 1} instead of raw bytes.
void PrintTo(const Break& b, std::ostream* out) { *out << "{" << b.after_lines << ", " << b.number << "}"; }

// Whether the counter is told of a line before it is printed or after it. This decides if a break
// due at the very end of a printout still comes.
enum class Counted { Before, After };

struct PageCase {
  // Becomes part of the test's name, so it must be unique in the suite and hold only letters and
  // digits.
  const char* name;
  PageRule rule;
  Counted counted;
  int lines;
  std::vector<int> breaks_after;  // the line counts of the breaks, in order
};

class PageBreaks : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageBreaks, FallWhereTheRuleSays) {
  const PageCase& c = GetParam();
  std::vector<Break> breaks;
  // The callback has to ask the counter for its line count, but it is handed over while the
  // counter is still being built. It therefore goes through this pointer, which must be set before
  // the first line is counted.
  PageCounter* counter = nullptr;
  PageCounter pages(c.rule, [&](int number) { breaks.push_back({counter->lines(), number}); });
  counter = &pages;
  for (int i = 0; i < c.lines; ++i) {
    if (c.counted == Counted::Before) pages.before_line(); else pages.after_line();
  }
  std::vector<Break> expected;
  for (std::size_t i = 0; i < c.breaks_after.size(); ++i) {
    // Breaks are numbered from 1 in the order they come, so the entry at index 0 has number 1.
    expected.push_back({c.breaks_after[i], static_cast<int>(i) + 1});
  }
  EXPECT_EQ(breaks, expected);
  // Each line counts once, whether or not it caused a break, and the breaks themselves add nothing
  // to the line count.
  EXPECT_EQ(pages.lines(), c.lines);
  EXPECT_EQ(pages.breaks(), static_cast<int>(expected.size()));
}

// Both ends are included when the step meets them: every(43, 60, 943) gives 43, 103, ..., 943,
// which is 16 counts.
std::vector<int> every(int first, int step, int last) {
  std::vector<int> counts;
  for (int n = first; n <= last; n += step) counts.push_back(n);
  return counts;
}

// The cases run past the last break on purpose. With 1100 lines the listing would break again at
// 1003 and 1063 if .most = 16 did not stop it, and the report's 700 lines would reach 590 and 650
// without .most = 9. Leaving out .every gives a single break. The cases of 43, 50 and 26 lines end
// exactly on a boundary: a Before counter stays silent there, because no further line comes, while
// an After counter breaks.
INSTANTIATE_TEST_SUITE_P(
    Printouts, PageBreaks,
    ::testing::Values(
        // A listing: a form feed and the header before records 44, 104, ..., 944 and no later.
        PageCase{"ListingBeforeRecords44To944",
                 {.first = 43, .every = 60, .most = 16},
                 Counted::Before,
                 1100,
                 every(43, 60, 943)},
        PageCase{"ListingOf43RecordsHasNoBreak",
                 {.first = 43, .every = 60, .most = 16},
                 Counted::Before,
                 43,
                 {}},
        PageCase{"ListingOf44RecordsBreaksOnce",
                 {.first = 43, .every = 60, .most = 16},
                 Counted::Before,
                 44,
                 {43}},
        // Rows of cells counted from 4 to 30: 26 on the first page, then 30.
        PageCase{"RowsAfter26ThenEvery30",
                 {.first = 26, .every = 30},
                 Counted::After,
                 100,
                 {26, 56, 86}},
        PageCase{"RowsBreakAfterTheLastRowThatFillsAPage",
                 {.first = 26, .every = 30},
                 Counted::After,
                 26,
                 {26}},
        // Tickets: a form feed before ticket 51 only.
        PageCase{"TicketsBefore51Only", {.first = 50}, Counted::Before, 100, {50}},
        PageCase{"FiftyTicketsNoBreak", {.first = 50}, Counted::Before, 50, {}},
        // Report lines: a form feed when the counter becomes 50, 110, ..., 530.
        PageCase{"ReportAfter50To530",
                 {.first = 50, .every = 60, .most = 9},
                 Counted::After,
                 700,
                 every(50, 60, 530)},
        // Drawing lines: the header again before every 26th line.
        PageCase{
            "HeaderBeforeEvery26thLine", {.first = 25, .every = 25}, Counted::Before, 60, {25, 50}},
        PageCase{
            "HeaderNotAfterTheLastOf50", {.first = 25, .every = 25}, Counted::Before, 50, {25}}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

// A first page of no lines and a negative step are both refused on construction, before any line
// is counted.
TEST(PageCounter, RefusesARuleWithoutAFirstPage) {
  EXPECT_THROW(PageCounter({.first = 0, .every = 60}, [](int) {}), std::invalid_argument);
  EXPECT_THROW(PageCounter({.first = 10, .every = -1}, [](int) {}), std::invalid_argument);
}

// Drawing lines with the header every 25 lines and a form feed before every
// second header, then the last header without one.
TEST(PageCounter, TheBreakNumberChoosesWhatTheBreakPrints) {
  const Lines lines = printed_lines([](Printer& p) {
    PageCounter headers({.first = 2, .every = 2}, [&](int n) {
      if (n % 2 == 0) p.form_feed();
      p.line("header");
    });
    p.line("header");
    for (int i = 1; i <= 7; ++i) {
      headers.before_line();
      p.line(std::to_string(i));
    }
    p.line("header");
  });
  EXPECT_TRUE(same_lines({"header", "1", "2", "header", "3", "4", "\f", "header", "5", "6",
                          "header", "7", "header"},
                         lines));
}

// By default the block is just the title and a form feed. The options add, in this order, empty
// lines, a text, more empty lines and then the title; title_column = 20 puts 19 blanks before it.
TEST(ClosingBlock, EndsAPrintoutWithItsEmptyLinesTitleAndFormFeed) {
  const std::string title = "                  Quorvix (tm)";
  EXPECT_TRUE(same_lines({"box", title, "\f"}, printed_lines([](Printer& p) {
                           p.line("box");
                           print_closing_block(p);
                         })));
  EXPECT_TRUE(same_lines({"legend", "", title, "\f"}, printed_lines([](Printer& p) {
                           p.line("legend");
                           print_closing_block(p, {.empty_lines_before_title = 1});
                         })));
  EXPECT_TRUE(same_lines({"last", "", "", "Data Base List Complete....", "", "",
                          "                   Quorvix (tm)", "\f"},
                         printed_lines([](Printer& p) {
                           p.line("last");
                           print_closing_block(p, {.empty_lines_before_text = 2,
                                                   .text = "Data Base List Complete....",
                                                   .empty_lines_before_title = 2,
                                                   .title_column = 20});
                         })));
}

TEST(ClosingBlock, SendsAnUnfinishedLineFirstAndMayHaveNoTitle) {
  EXPECT_TRUE(same_lines({"GAME 42: 1 2 3 4 5 6", "", "    Wheeling Selections Complete.....",
                          "", "", "                  Quorvix (tm)", "\f"},
                         printed_lines([](Printer& p) {
                           // The line is left open. Ending it must not use up the one empty line
                           // asked for before the text, so exactly one empty string follows it in
                           // the result.
                           p.text("GAME 42: 1 2 3 4 5 6");
                           print_closing_block(p, {.empty_lines_before_text = 1,
                                                   .text = "    Wheeling Selections Complete.....",
                                                   .empty_lines_before_title = 2});
                         })));
  EXPECT_TRUE(same_lines({"ticket", "", "", "End of ROLL YOUR OWN Ticket Selections...........",
                          "\f"},
                         printed_lines([](Printer& p) {
                           p.line("ticket");
                           // Without a title the form feed still ends the page.
                           print_closing_block(
                               p, {.empty_lines_before_text = 2,
                                   .text = "End of ROLL YOUR OWN Ticket Selections...........",
                                   .title = false});
                         })));
}

// Column 19 means 18 blanks. Column 1 is where a fresh line stands already, so nothing is written
// before the title.
TEST(ProductTitle, StandsAtColumn19UnlessAPrintoutSaysOtherwise) {
  EXPECT_TRUE(same_lines({"                  Quorvix (tm)", "Quorvix (tm)"},
                         printed_lines([](Printer& p) {
                           print_product_title(p);
                           print_product_title(p, 1);
                         })));
}

// A fresh folder for each test's printouts, removed afterwards.
class FilePrintDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process number and the test name keep tests apart when several run at the same time.
    root_ = fs::temp_directory_path() /
            ("quorvix-printer-" + std::to_string(::getpid()) + "-" + test->name());
    // Clears what an interrupted run may have left under the same name; a leftover printout would
    // make the device choose a numbered file name.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // The time is captured by value, so the clock outlives the argument and gives the same answer on
  // each call.
  static Clock fixed_clock(LocalTime time) {
    return [time] { return time; };
  }
  // Reads in binary mode so that CR LF and form feeds are compared as the bytes on disk. A file
  // that cannot be opened reads as empty.
  static std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  const LocalTime kTime{2026, 12, 22, 15, 30, 12};
  fs::path root_;
};

TEST_F(FilePrintDeviceTest, WritesEachJobToANewFileWithCrLfAndFormFeed) {
  // Two folder levels that do not exist yet, so the device has to make them itself.
  const fs::path folder = root_ / "printouts" / "nested";
  FilePrintDevice device(folder, fixed_clock(kTime));
  {
    Printer printer(device, "Spot Trend");
    printer.text("a").tab(4).text("b").end_line();
    printer.form_feed();
    printer.end();
  }
  EXPECT_EQ(device.job_path(), folder / "20261222-153012-spot-trend.txt");
  // "a" leaves the position at column 2, so tab(4) adds two blanks. The form feed is written like
  // any other line, with its own CR LF.
  EXPECT_EQ(contents(device.job_path()), "a  b\r\n\f\r\n");
}

TEST_F(FilePrintDeviceTest, APageIsWrittenWhenItsFormFeedIsSent) {
  FilePrintDevice device(root_, fixed_clock(kTime));
  Printer printer(device, "chart");
  printer.line("first");
  // The line has reached the device but is still held there; the form feed below is what brings it
  // to disk.
  EXPECT_EQ(contents(device.job_path()), "");
  printer.form_feed();
  EXPECT_EQ(contents(device.job_path()), "first\r\n\f\r\n");
  printer.line("second");
  printer.end();
  EXPECT_EQ(contents(device.job_path()), "first\r\n\f\r\nsecond\r\n");
}

TEST_F(FilePrintDeviceTest, APageWithoutFormFeedsIsWrittenOnceItGrowsLarge) {
  FilePrintDevice device(root_, fixed_clock(kTime));
  Printer printer(device, "chart");
  const std::string line(78, 'x');  // 80 bytes with CR LF
  for (int i = 0; i < 1000; ++i) printer.line(line);
  // The job is still open. 1000 lines make 80,000 bytes, and at least 65,536 of them must be on
  // disk without a form feed or end().
  EXPECT_GE(contents(device.job_path()).size(), 64u * 1024u);
  // 65,536 is not a multiple of 80, so a write cut off at exactly that size would split a line and
  // fail here.
  EXPECT_EQ(contents(device.job_path()).size() % 80, 0u);  // whole lines only
}

TEST_F(FilePrintDeviceTest, AProgramFailingWhilePrintingKeepsTheLinesItSent) {
  FilePrintDevice device(root_, fixed_clock(kTime));
  try {
    Printer printer(device, "chart");
    printer.line("first");
    printer.text("half");
    // Unwinding destroys the Printer before the handler is entered, which sends "half" and
    // abandons the job. The device stands outside the try block and can still be asked for its
    // path.
    throw std::runtime_error("the database cannot be read");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(contents(device.job_path()), "first\r\nhalf\r\n");
}

TEST_F(FilePrintDeviceTest, ADeviceDroppedWithAJobOpenWritesWhatItHolds) {
  fs::path path;
  {
    FilePrintDevice device(root_, fixed_clock(kTime));
    // Calls the device directly, with no Printer to end or abandon the job, so only the device's
    // own destructor can write the held line.
    device.begin_job("chart");
    device.write_line("held");
    // Copied out because the device is gone by the time the file is read.
    path = device.job_path();
  }
  EXPECT_EQ(contents(path), "held\r\n");
}

TEST_F(FilePrintDeviceTest, NamesCarryDateTimeAndChart) {
  struct Case {
    LocalTime time;
    const char* chart;
    const char* name;
  };
  // Letters become lower case, and each blank, ampersand or slash becomes one hyphen without
  // merging, so " & " turns into three. An empty chart name is replaced by "printout".
  const Case cases[] = {
      {kTime, "database listing", "20261222-153012-database-listing.txt"},
      {{2027, 1, 2, 3, 4, 5}, "Hit & Skip/2", "20270102-030405-hit---skip-2.txt"},
      {kTime, "", "20261222-153012-printout.txt"},
  };
  for (const auto& c : cases) {
    FilePrintDevice device(root_, fixed_clock(c.time));
    // A job ended without a single line still leaves a file.
    Printer(device, c.chart).end();
    EXPECT_EQ(device.job_path().filename(), c.name) << c.chart;
    EXPECT_TRUE(fs::exists(device.job_path()));
  }
}

// The clock stands still, so all three jobs want the same name. The first gets it plain and the
// next ones get -2 and -3; the contents show that no earlier printout was overwritten.
TEST_F(FilePrintDeviceTest, TakenNamesGetANumber) {
  FilePrintDevice device(root_, fixed_clock(kTime));
  std::vector<std::string> names;
  for (const char* text : {"one", "two", "three"}) {
    Printer printer(device, "spot trend");
    printer.line(text);
    printer.end();
    names.push_back(device.job_path().filename().string());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"20261222-153012-spot-trend.txt",
                                             "20261222-153012-spot-trend-2.txt",
                                             "20261222-153012-spot-trend-3.txt"}));
  EXPECT_EQ(contents(root_ / names[0]), "one\r\n");
  EXPECT_EQ(contents(root_ / names[2]), "three\r\n");
}

// Runs as root too: a folder below a plain file can never be made.
TEST_F(FilePrintDeviceTest, FolderThatCannotBeMadeIsPrinterNotReady) {
  const fs::path blocker = root_ / "plain-file";
  std::ofstream(blocker) << "x";
  // The first folder has a plain file as its parent, the second is itself a plain file.
  for (const fs::path& folder : {blocker / "printouts", blocker}) {
    // Built outside the try block: a bad folder must not matter until a job begins, and the error
    // has to come from the Printer's constructor.
    FilePrintDevice device(folder, fixed_clock(kTime));
    try {
      Printer printer(device, "chart");
      ADD_FAILURE() << "no error for " << folder;
    } catch (const PrinterNotReady& error) {
      EXPECT_NE(std::string(error.what()).find(folder.string()), std::string::npos)
          << error.what();
    }
  }
}

TEST_F(FilePrintDeviceTest, AnEndedJobIsDeliveredToItsFileAsTheSuiteDirectoryNamesIt) {
  FilePrintDevice device(root_ / "printouts", fixed_clock(kTime));
  Printer printer(device, "spot trend");
  printer.line("one");
  const PrintDelivery delivery = printer.end();
  // The path starts at the printout folder's own name, not at the root of the file system. With no
  // print command set, the command in the delivery is empty.
  EXPECT_EQ(delivery.file, "printouts/20261222-153012-spot-trend.txt");
  EXPECT_EQ(delivery.command, "");
}

// With a print command, an ended job goes to it as well, its bytes as they
// lie in the file; the file is kept whether the command succeeds or fails.
TEST_F(FilePrintDeviceTest, AnEndedJobIsSentToThePrintCommand) {
  // The command reads the job from its standard input. The quotes keep the shell from splitting
  // the path.
  const std::string copy = "cat > '" + (root_ / "sent.bin").string() + "'";
  FilePrintDevice device(root_ / "printouts", fixed_clock(kTime), {.text = copy});
  Printer printer(device, "chart");
  printer.line("first");
  printer.form_feed();
  printer.text("last");
  const PrintDelivery delivery = printer.end();
  EXPECT_EQ(delivery.command, copy);
  // The held "last" is ended before the job is handed over, so the command receives it with its CR
  // LF too.
  EXPECT_EQ(contents(root_ / "sent.bin"), "first\r\n\f\r\nlast\r\n");
  EXPECT_EQ(contents(device.job_path()), "first\r\n\f\r\nlast\r\n");
}

TEST_F(FilePrintDeviceTest, APrintCommandThatFailsIsPrinterNotReadyAndTheFileStays) {
  // The cat takes in the whole job first, so the failure seen is the exit status and not a write
  // to a closed pipe.
  FilePrintDevice device(root_, fixed_clock(kTime), {.text = "cat >/dev/null; echo 'lp: offline' >&2; exit 1"});
  Printer printer(device, "chart");
  printer.line("kept");
  try {
    printer.end();
    ADD_FAILURE() << "no error";
  } catch (const PrinterNotReady& error) {
    // What the command wrote to its error output becomes the message, without the newline that
    // echo adds.
    EXPECT_STREQ(error.what(), "lp: offline");
  }
  EXPECT_EQ(contents(device.job_path()), "kept\r\n");
}

// A job the program abandons (it failed while printing) keeps its lines in
// its file and is not sent on: half a printout is not printed on paper.
TEST_F(FilePrintDeviceTest, AnAbandonedJobIsNotSentToThePrintCommand) {
  const fs::path sent = root_ / "sent.bin";
  FilePrintDevice device(root_ / "printouts", fixed_clock(kTime),
                         {.text = "cat > '" + sent.string() + "'"});
  try {
    Printer printer(device, "chart");
    printer.line("first");
    throw std::runtime_error("the database cannot be read");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(contents(device.job_path()), "first\r\n");
  // The shell creates this file as soon as the command starts, even with no input, so its absence
  // shows that the command was not run.
  EXPECT_FALSE(fs::exists(sent));
}

TEST_F(FilePrintDeviceTest, FileThatCannotBeOpenedIsPrinterNotReady) {
  // The folder exists, so the failure comes from opening the file and not from making the folder.
  FilePrintDevice device(root_, fixed_clock(kTime));
  const std::string chart(300, 'x');  // longer than any file name may be
  try {
    Printer printer(device, chart);
    ADD_FAILURE() << "no error";
  } catch (const PrinterNotReady& error) {
    // The message must name the file without a number: an attempt with -2 would end in "-2.txt"
    // and not match.
    EXPECT_NE(std::string(error.what()).find(chart + ".txt"), std::string::npos);
  }
}

}  // namespace
}  // namespace quorvix
