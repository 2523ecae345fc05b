// ZYNSTAT2, the database listing: its menu screen and bar, the screen listing
// (twenty drawings a page, ESC, the closing prompt, the bonus part by the
// game's code), the printed listing (prompt, title block, column headers,
// a page break every 60 drawings from the 44th on, past 944 too, counts of
// 1,000 and more, the closing block), the printer failing mid-listing, and
// the hand-back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/console/glyphs.h"
#include "common/ui/colours.h"
#include "tests/scenario/charts_fixture.h"
#include "tests/support/columns.h"
#include "tests/support/csv_fixture.h"

namespace quorvix {
namespace {

using testing::Lines;
using testing::RunEnd;
using testing::Scenario;
using testing::fixture_drawings;
using namespace testing::charts;

// From the menu with the bar on item 1.
constexpr std::string_view kView = "<Enter>";
constexpr std::string_view kPrint = "<Down><Enter>";
constexpr std::string_view kReturn = "<Up><Enter>";

std::string keys(std::string_view first, std::string_view then) {
  return std::string(first) + std::string(then);
}

// The title block of the printout, before the column header.
const Lines kTitleBlock{"",
                        "",
                        "",
                        "",
                        "                  Quorvix (tm)",
                        "",
                        "",
                        "                      Copyright (c) 2026 Kestrava, Inc.",
                        "                        All Rights Reserved",
                        "",
                        "",
                        "                 Winning Lottery Numbers and Dates in Data Base",
                        "                 ==============================================",
                        "",
                        ""};
constexpr std::string_view kPrintedHeader =
    "      COUNT             DATE                    NUMBERS DRAWN            BONUS";
constexpr std::string_view kPrintedHeaderWithoutBonus =
    "      COUNT             DATE                    NUMBERS DRAWN";
const Lines kClosingBlock{"", "", "Data Base List Complete....", "", "",
                          "                   Quorvix (tm)", "\f"};

struct Listing : ChartTest<ProgramName::Zynstat2> {
  // The menu screen with the bar on item 1.
  ::testing::AssertionResult shows_menu() const {
    return s.shows(11, 23, " VIEW Lottery Data Base On Screen ", kBlackOnWhite);
  }
};

TEST_F(Listing, MenuScreen) {
  show(game("1"), spread_drawings(12, 49, "1"), "");
  EXPECT_TRUE(s.screen_is_golden("screens/database_listing_menu.txt"));
}

TEST_F(Listing, TheBarWrapsAndOtherKeysBuzz) {
  show(game("1"), spread_drawings(12, 49, "1"), "<Up>a<Esc>");
  EXPECT_TRUE(s.shows(15, 23, " RETURN To SEARCHING HIGH & LOW Menu ", kBlackOnWhite));
  EXPECT_TRUE(s.shows(11, 23, " VIEW Lottery Data Base On Screen ", kYellowOnBlue));
  EXPECT_EQ(s.buzzes(), 2);
}

TEST_F(Listing, ReturnHandsBackWithTheSortFlagCleared) {
  show(game("1"), spread_drawings(12, 49, "1"), kReturn, RunEnd::SuiteEnded);
  EXPECT_EQ(s.trail(), (std::vector<ProgramName>{ProgramName::Zynstat2, ProgramName::Zynnew2}));
  EXPECT_EQ(s.file("sort.zyn"), "0\r\n");
  EXPECT_EQ(s.screen().border(), colour::kWhite);
  EXPECT_TRUE(s.printout_lines().empty());
}

// --- On the screen -------------------------------------------------------------

// The first page of 45 drawings of a game with one bonus number: the header
// on row 1, twenty drawings in their colours, the page prompt.
TEST_F(Listing, TheScreenListingShowsTwentyDrawingsAPage) {
  show(game("1"), spread_drawings(45, 49, "1"), kView);
  EXPECT_TRUE(s.screen_is_golden("screens/database_listing_first_page.txt"));
}

TEST_F(Listing, AKeyShowsTheNextTwentyUnderTheSameHeader) {
  show(game("1"), spread_drawings(45, 49, "1"), keys(kView, " "));
  EXPECT_TRUE(s.shows(1, 1, "      COUNT             DATE"));
  EXPECT_EQ(s.text_at(2, 8, 3), " 21");
  EXPECT_EQ(s.text_at(21, 8, 3), " 40");
  EXPECT_TRUE(s.shows(22, 1, std::string(16, ' '), kYellowOnBlack));
}

TEST_F(Listing, TheLastPageEndsWithTheClosingPrompt) {
  show(game("1"), spread_drawings(45, 49, "1"), keys(kView, "xy"));
  EXPECT_EQ(s.text_at(2, 8, 3), " 41");
  EXPECT_EQ(s.text_at(6, 8, 3), " 45");
  EXPECT_TRUE(s.shows_rows(7, 21, Lines(15, "")));
  EXPECT_TRUE(s.shows(22, 17, "< LIST COMPLETE - PRESS ANY KEY TO CONTINUE >", kLightRedOnBlack));
}

TEST_F(Listing, EscAtTheClosingPromptIsAnyKeyBackToTheMenu) {
  show(game("1"), spread_drawings(45, 49, "1"), keys(kView, "xy<Esc>"));
  EXPECT_TRUE(shows_menu());
}

TEST_F(Listing, EscAtAPagePromptGoesBackToTheMenuWithItsBarOnItemOne) {
  show(game("1"), spread_drawings(45, 49, "1"), keys(kView, "<Esc>"));
  EXPECT_TRUE(shows_menu());
  EXPECT_EQ(s.screen().border(), colour::kWhite);
}

TEST_F(Listing, TwentyDrawingsShowThePagePromptThenAnEmptyPage) {
  show(game("1"), spread_drawings(20, 49, "1"), kView);
  EXPECT_EQ(s.text_at(21, 8, 3), " 20");
  EXPECT_TRUE(s.shows(22, 17, "< Press ANY key to CONTINUE or ESC to EXIT >"));
}

TEST_F(Listing, TwentyDrawingsEndOnAnEmptyPage) {
  show(game("1"), spread_drawings(20, 49, "1"), keys(kView, " "));
  EXPECT_TRUE(s.shows_rows(2, 21, Lines(20, "")));
  EXPECT_TRUE(s.shows(22, 17, "< LIST COMPLETE - PRESS ANY KEY TO CONTINUE >", kLightRedOnBlack));
}

TEST_F(Listing, AGameWithoutBonusNumbersHasAHeaderWithoutBonus) {
  show(game("0"), spread_drawings(5, 49), kView);
  EXPECT_TRUE(s.shows_rows(1, 1, {"      COUNT             DATE                   NUMBERS DRAWN"}));
}

// --- The bonus part ------------------------------------------------------------

struct BonusLineCase {
  const char* name;
  std::string_view code;
  int bonus1;
  int bonus2;
  std::string_view screen_end;   // what follows main number 6 on the screen
  std::string_view printed_end;  // ... and on paper
};

class ListingBonus : public ::testing::TestWithParam<BonusLineCase> {
 protected:
  void run(std::string_view keys) {
    set_up_charts(s, game(GetParam().code),
                  {drawing(0, {5, 12, 23, 34, 40, 41}, GetParam().bonus1, GetParam().bonus2)});
    s.keys(keys);
    ASSERT_EQ(s.run(ProgramName::Zynstat2), RunEnd::ScriptUsedUp);
  }
  Scenario s;
};

TEST_P(ListingBonus, OnTheScreen) {
  run(kView);
  EXPECT_TRUE(s.shows_rows(2, 2, {"         1            01/01/90           5   12   23   34   40   41" +
                                  std::string(GetParam().screen_end)}));
}

TEST_P(ListingBonus, OnThePrinter) {
  run(keys(kPrint, " "));
  const Lines lines = s.printout_lines();
  ASSERT_EQ(lines.size(), kTitleBlock.size() + 3 + kClosingBlock.size());
  EXPECT_EQ(lines[15], GetParam().code == "0" ? kPrintedHeaderWithoutBonus : kPrintedHeader);
  EXPECT_EQ(lines[16], "");
  EXPECT_EQ(lines[17], "         1            01/01/90            5   12   23   34   40   41" +
                           std::string(GetParam().printed_end));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ListingBonus,
    ::testing::Values(
        BonusLineCase{"NoBonusEvenWhenAFieldHoldsOne", "0", 7, 8, "", ""},
        BonusLineCase{"OneBonus", "1", 7, 0, "    7", "        7"},
        BonusLineCase{"OneBonusNotRecorded", "1", 0, 9, "", ""},
        BonusLineCase{"TwoBonus", "2", 7, 18, "    7 18", "      7 18"},
        BonusLineCase{"TwoBonusTheSecondNotRecorded", "2", 7, 0, "    7  0", "      7  0"},
        BonusLineCase{"TwoBonusTheFirstNotRecorded", "2", 0, 9, "    0  9", "      0  9"},
        BonusLineCase{"TwoBonusNoneRecorded", "2", 0, 0, "", ""}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

// --- On the printer ------------------------------------------------------------

TEST_F(Listing, ThePrinterPromptStandsOnTheRedScreen) {
  show(game("1"), spread_drawings(12, 49, "1"), kPrint);
  EXPECT_EQ(s.screen().border(), colour::kRed);
  EXPECT_EQ(s.colours(1, 1), kYellowOnRed);
  EXPECT_TRUE(testing::shows_title_frame(s.screen(), {.notice = kChartNotice,
                                                      .colours = kYellowOnRed,
                                                      .title = "PRINT LOTTERY DATA BASE",
                                                      .title_column = 29,
                                                      .title_colours = kLightCyanOnRed}));
  EXPECT_TRUE(s.shows(11, 24, "Make Sure PRINTER is ON and READY.", kBrightWhiteOnRed));
  EXPECT_TRUE(s.shows(13, 25, "Press Any Key to Begin Printing.", kBrightWhiteOnRed));
  EXPECT_TRUE(s.shows(22, 32, "(Press ESC To EXIT)", kWhiteOnRed));
}

TEST_F(Listing, EscAtThePrinterPromptPrintsNothing) {
  show(game("1"), spread_drawings(12, 49, "1"), keys(kPrint, "<Esc>"));
  EXPECT_TRUE(shows_menu());
  EXPECT_TRUE(s.printout_lines().empty());
}

TEST_F(Listing, PrintingShowsItsMessagesAndComesBackToTheMenu) {
  s.keep_pause_snapshots();
  show(game("1"), spread_drawings(12, 49, "1"), keys(kPrint, " "));
  // The loading message, and the note after the printout (the printing
  // message's row and the blanked prompt's).
  ASSERT_EQ(s.pauses(), (std::vector<long>{3500, 6000}));
  const Screen& loading = s.screen_at_pause(0);
  EXPECT_TRUE(
      testing::shows(loading, 12, 25, " Loading Printer Memory Now.... ", kBlueOnBrightWhite));
  EXPECT_TRUE(testing::shows(loading, 11, 24, std::string(35, ' '), kWhiteOnRed));
  EXPECT_TRUE(testing::shows(loading, 13, 25, std::string(35, ' '), kWhiteOnRed));
  EXPECT_TRUE(testing::shows(loading, 22, 32, std::string(22, ' '), kWhiteOnRed));
  EXPECT_TRUE(shows_menu());
  EXPECT_EQ(s.printer().jobs().size(), 1u);
}

// The 4,210 drawings of the Canadian history: every count in full (four
// places, right-aligned on the end of "COUNT", columns 8 to 11), the date and
// the numbers where they always stand.
TEST_F(Listing, ThePrintedListingOfARealHistory) {
  const std::vector<Drawing> canada = fixture_drawings("ca_lotto649.csv");
  show(game("1"), canada, keys(kPrint, " "));
  const Lines lines = s.printout_lines();
  const Lines head(lines.begin(), lines.begin() + 21);
  Lines expected = kTitleBlock;
  for (std::string_view line : {
           kPrintedHeader,
           std::string_view(""),
           std::string_view("          1           06/12/82            3   11   12   14   41   43       13"),
           std::string_view("          2           06/19/82            8   33   36   37   39   41        9"),
           std::string_view("          3           06/26/82            1    6   23   24   27   39       34"),
           std::string_view("          4           07/03/82            3    9   10   13   20   43       34"),
       }) {
    expected.emplace_back(line);
  }
  EXPECT_TRUE(testing::same_lines(expected, head));
  const Lines tail(lines.end() - 11, lines.end());
  EXPECT_TRUE(testing::same_lines(
      {"       4207           05/15/24           13   17   23   24   40   48       29",
       "       4208           05/18/24           27   29   32   33   35   39       18",
       "       4209           05/22/24            3   18   20   25   39   43        4",
       "       4210           05/25/24           14   21   31   37   39   42       19",
       "", "", "Data Base List Complete....", "", "", "                   Quorvix (tm)"},
      Lines(tail.begin(), tail.end() - 1)));
  EXPECT_EQ(lines.back(), "\f");
  EXPECT_TRUE(testing::without_overflow_mark(lines));
  // Every record line: its count under "COUNT", its date under "DATE", right-aligned alike.
  const Lines records = listing_record_lines(lines);
  EXPECT_EQ(records.size(), canada.size());
  EXPECT_TRUE(testing::figures_under_labels(kPrintedHeader, records, {.first = 0, .count = 2}));
}

// The first 50 of 200 Australian drawings, two bonus numbers each: the page
// break before the 44th.
TEST_F(Listing, ThePrintedListingOfARealHistoryOverTwoPages) {
  const std::vector<Drawing> australia = fixture_drawings("au_saturday_lotto_excerpt.csv");
  show(game("2", 45), {australia.begin(), australia.begin() + 50}, keys(kPrint, " "));
  EXPECT_TRUE(s.printout_is_golden("printouts/database_listing_australia_first_50.txt"));
}

// Where the record lines stand in the printout: the index of record k of a
// listing of 1,000 to 9,999 drawings (each count in four places, then the
// blanks before the date in column 23).
std::size_t line_of_record(const Lines& lines, int k) {
  const std::string count = std::to_string(k);
  const std::string wanted = std::string(7 + 4 - count.size(), ' ') + count + std::string(11, ' ');
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind(wanted, 0) == 0 && lines[i].size() > 25 && lines[i][24] == '/') return i;
  }
  return lines.size();
}

TEST_F(Listing, PagesBreakEverySixtyDrawingsFromTheFortyFourthOnPastNineHundredFortyFour) {
  const std::vector<Drawing> drawings = spread_drawings(1004, 49, "1");
  show(game("1"), drawings, keys(kPrint, " "));
  const Lines lines = s.printout_lines();
  // Page 1: the title block, the header, an empty line and 43 drawings.
  EXPECT_EQ(lines[kTitleBlock.size()], kPrintedHeader);
  EXPECT_EQ(lines[kTitleBlock.size() + 1], "");
  std::vector<int> first_of_page{1};
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i - 1] == "\f" && lines[i] == kPrintedHeader) {
      first_of_page.push_back(first_of_page.size() == 1 ? 44 : first_of_page.back() + 60);
      EXPECT_EQ(line_of_record(lines, first_of_page.back()), i + 1) << first_of_page.back();
    }
  }
  EXPECT_EQ(first_of_page,
            (std::vector<int>{1, 44, 104, 164, 224, 284, 344, 404, 464, 524, 584, 644, 704, 764, 824,
                              884, 944, 1004}));
  // The last page: drawing 1004 alone, then the closing block.
  const std::size_t last = line_of_record(lines, 1004);
  EXPECT_EQ(lines[last - 2], "\f");
  EXPECT_EQ(Lines(lines.begin() + static_cast<long>(last) + 1, lines.end()), kClosingBlock);
  // Counts of 1,000 and more in full, and every count of the listing in the
  // same four places under "COUNT".
  EXPECT_LT(line_of_record(lines, 1000), lines.size());
  EXPECT_LT(line_of_record(lines, 999), lines.size());
  EXPECT_TRUE(testing::without_overflow_mark(lines));
  const Lines records = listing_record_lines(lines);
  EXPECT_EQ(records.size(), drawings.size());
  EXPECT_TRUE(testing::figures_under_labels(kPrintedHeader, records, {.first = 0, .count = 2}));
}

TEST_F(Listing, APrinterThatFailsMidListingShowsItsScreenAndTheMenuComesBack) {
  s.printer_fails_at_line(40);
  s.keep_pause_snapshots();
  show(game("1"), spread_drawings(100, 49, "1"), keys(kPrint, " "));
  // The not-ready screen waits for its key: the script ran out there.
  EXPECT_EQ(s.printout_lines().size(), 39u) << "the lines sent before the failure stay";
  EXPECT_EQ(s.beeps(), 1);
  EXPECT_TRUE(s.shows(12, 24, std::string(5, ' '), kRedOnRed));
  EXPECT_TRUE(s.shows(12, 29, " Printer Is Not Ready. ", kRedOnWhite));
  EXPECT_TRUE(s.shows(14, 26, " Press Any Key To Continue....", kRedOnWhite));
  EXPECT_TRUE(s.shows(12, 21, " Pr", kBlinkingRedOnBrightWhite))
      << "the printing message, outside the bar";
  EXPECT_EQ(s.screen().border(), colour::kRed);
}

TEST_F(Listing, AfterThePrinterFailedAKeyBuildsTheMenuAgain) {
  s.printer_fails_at_line(40);
  show(game("1"), spread_drawings(100, 49, "1"), keys(kPrint, "  "));
  EXPECT_TRUE(shows_menu());
}

}  // namespace
}  // namespace quorvix
