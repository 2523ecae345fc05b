// ROLL YOUR OWN: the ticket count with its one to three keys and messages,
// the picks panel, the printed tickets of each mix (the hot, due and random
// texts in that order, none twice in a ticket, no ticket twice), the form
// feed before ticket 51, a small game whose random pool shrinks, and the
// printer trap.
#include <map>
#include <set>

#include "tests/scenario/wheel_fixture.h"

namespace quorvix {
namespace {

using namespace testing::wheel;
using testing::Lines;
using testing::RunEnd;
using testing::Scenario;

constexpr Colours kPanel = kRedOnWhite;

// plain_history(): the twelve hottest are 49 down to 38, the twelve coldest
// 1 to 12, never drawn (their ranked texts " 1" to " 9", "10", "11", "12").
std::set<std::string> hot_pool() {
  std::set<std::string> texts;
  for (int n = 38; n <= 49; ++n) texts.insert(std::to_string(n));
  return texts;
}

std::set<std::string> due_pool() {
  std::set<std::string> texts;
  for (int n = 1; n <= 12; ++n) texts.insert(n < 10 ? " " + std::to_string(n) : std::to_string(n));
  return texts;
}

// The head of the printout: nine lines before the first ticket.
constexpr std::size_t kHeadLines = 9;

// The six texts of the printed ticket line "... GAME   7):  49-48- 3-...".
std::vector<std::string> ticket_texts(const std::string& line) {
  std::vector<std::string> texts;
  for (std::size_t at = 38; at < line.size(); at += 3) texts.push_back(line.substr(at, 2));
  return texts;
}

// The ticket lines of a printout (every line from the head to the closing
// lines but the form feeds).
std::vector<std::string> ticket_lines(const Lines& printed) {
  std::vector<std::string> lines;
  for (std::size_t i = kHeadLines; i + 4 < printed.size(); ++i) {
    if (printed[i] != "\f") lines.push_back(printed[i]);
  }
  return lines;
}

TEST(WheelRollYourOwn, TheScreenAndTheTicketCountPrompt) {
  Scenario s;
  set_up_wheel(s, plain_history());
  s.keep_pause_snapshots().keys(kRollYourOwn);
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(testing::shows_title_frame(
      s.screen(),
      printing_screen_frame("ROLL YOUR OWN LOTTERY TICKETS", kLightGreenOnBlack, kYellowOnBlack)));
  EXPECT_TRUE(
      s.shows(12, 9, " Enter Number of Tickets You Wish to Create (1 to 100): {", kBlueOnWhite));
  EXPECT_TRUE(s.shows(12, 66, "_", kBlinkingRedOnWhite));
  EXPECT_TRUE(s.shows(12, 67, "  } ", kBlueOnWhite));
  EXPECT_EQ(s.pauses().back(), 6000);
  EXPECT_TRUE(testing::shows(s.screen_at_pause(s.pauses().size() - 1), 22, 32,
                             "(Press ESC To EXIT)", kBrightWhiteOnBlack));
  EXPECT_TRUE(s.shows(22, 32, std::string(22, ' '), kBrightWhiteOnBlack));
  EXPECT_EQ(s.screen().border(), colour::kBlack);
}

// The entry text shows on the picks panel's first line; the next key after
// it is the HOT pick (no third key is taken after two keys above 10).
TEST(WheelRollYourOwn, TicketCountsOfOneToThreeKeys) {
  const struct {
    const char* keys;
    const char* text;
  } cases[] = {{"25", "025"}, {"100", "100"}, {"10<Enter>", "010"}, {"7<Enter>", "007"},
               {"05<Enter>", "005"}, {"050", "050"}, {"99", "099"}, {"11", "011"}};
  for (const auto& c : cases) {
    Scenario s;
    set_up_wheel(s, plain_history());
    s.keep_pause_snapshots().keys(kRollYourOwn + c.keys);
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << c.keys;
    EXPECT_TRUE(s.shows(8, 25, "TOTAL TICKETS TO PLAY:       {", kBlueOnWhite)) << c.keys;
    EXPECT_TRUE(s.shows(8, 55, c.text, kPanel)) << c.keys;
    EXPECT_TRUE(s.shows(8, 58, "}", kBlueOnWhite)) << c.keys;
    EXPECT_TRUE(s.shows(10, 57, "_", kBlinkingRedOnWhite)) << c.keys;  // the HOT pick waits
    // The entry text for its pause, then the prompt's row blanked.
    const std::vector<long> pauses = s.pauses();
    ASSERT_EQ(pauses.back(), 6000) << c.keys;
    EXPECT_TRUE(testing::shows(s.screen_at_pause(pauses.size() - 1), 12, 66, c.text, kPanel))
        << c.keys;
    EXPECT_TRUE(s.shows(12, 9, std::string(12, ' '), kBlueOnBlack)) << c.keys;
    EXPECT_EQ(s.beeps(), 0) << c.keys;
  }
  // Two keys of at most 10 wait for a third.
  for (const char* keys : {"10", "00", "09"}) {
    Scenario s;
    set_up_wheel(s, plain_history());
    s.keys(kRollYourOwn + keys);
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << keys;
    EXPECT_TRUE(s.shows(12, 66, keys, kPanel)) << keys;
    EXPECT_TRUE(s.shows(12, 68, "_", kBlinkingRedOnWhite)) << keys;
  }
}

TEST(WheelRollYourOwn, ACountOutsideOneToHundredOrAWrongKeyIsRefused) {
  const struct {
    const char* keys;
    bool invalid;
  } cases[] = {{"101", false}, {"000", false}, {"0<Enter>", false}, {"a", true},
               {"<Enter>", true}, {"1a", true},   {"10a", true},     {"1<Up>", true}};
  for (const auto& c : cases) {
    Scenario s;
    set_up_wheel(s, plain_history());
    s.keep_pause_snapshots().keys(kRollYourOwn + c.keys);
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << c.keys;
    EXPECT_EQ(s.beeps(), 1) << c.keys;
    const std::vector<long> pauses = s.pauses();
    // The message's pause, then the prompt again with its hint's pause.
    ASSERT_GE(pauses.size(), 2u);
    EXPECT_EQ(pauses[pauses.size() - 2], 3500) << c.keys;
    const Screen& message = s.screen_at_pause(pauses.size() - 2);
    if (c.invalid) {
      EXPECT_TRUE(testing::shows(message, 15, 26, " INVALID ENTRY - TRY AGAIN! ", kBlueOnWhite))
          << c.keys;
      EXPECT_TRUE(s.shows(15, 25, std::string(46, ' '), kBlueOnBlack)) << c.keys;
    } else {
      EXPECT_TRUE(
          testing::shows(message, 15, 25, " CHOICE OUTSIDE RANGE - TRY AGAIN! ", kRedOnWhite))
          << c.keys;
      EXPECT_TRUE(s.shows(15, 24, std::string(39, ' '), kRedOnBlack)) << c.keys;
    }
    // Asked again from its first cell.
    EXPECT_TRUE(s.shows(12, 66, "_", kBlinkingRedOnWhite)) << c.keys;
    EXPECT_TRUE(s.shows(12, 67, "  }", kBlueOnWhite)) << c.keys;
  }
}

TEST(WheelRollYourOwn, ThePicksPanel) {
  Scenario s;
  set_up_wheel(s, plain_history());
  s.keys(kRollYourOwn + "25");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(testing::shows_box(
      s.screen(), {.top = 7, .left = 21, .bottom = 18, .right = 61, .dividers = {9, 15}}, kPanel));
  EXPECT_TRUE(s.shows(10, 25, "Enter HOT Picks    (0 TO 6):   {", kBlueOnWhite));
  EXPECT_TRUE(s.shows(12, 25, "Enter DUE Picks    (0 TO 6):   { }", kBlueOnWhite));
  EXPECT_TRUE(s.shows(14, 25, "Enter RANDOM Picks (0 TO 6):   { }", kBlueOnWhite));
  EXPECT_TRUE(s.shows(16, 22, " Your selections MUST TOTAL 6.  Choose", kBlackOnWhite));
  EXPECT_TRUE(s.shows(17, 22, " combinations of HOT, DUE & RANDOM #'s", kBlackOnWhite));
  EXPECT_TRUE(s.shows(11, 22, std::string(39, ' '), kPanel));
}

TEST(WheelRollYourOwn, HotTwoAndDueTwoLeaveTwoRandomPicks) {
  Scenario s;
  set_up_wheel(s, plain_history());
  s.keys(kRollYourOwn + "2522");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(12, 45, "0 TO 4", kBlueOnWhite));
  EXPECT_TRUE(s.shows(14, 45, "2 TO 2", kBlueOnWhite));
  EXPECT_TRUE(s.shows(10, 57, "2", kPanel));
  EXPECT_TRUE(s.shows(12, 57, "2", kPanel));
  EXPECT_TRUE(s.shows(14, 57, "2", kPanel));
  EXPECT_TRUE(s.shows(20, 24, " Make Sure PRINTER is ON and READY ", kLightCyanOnRed));
  EXPECT_TRUE(s.shows(21, 24, "   Press ANY Key To Continue....   ", kLightCyanOnRed));
  EXPECT_EQ(s.beeps(), 1);

  s.keys(kRollYourOwn + "2522 ");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  const Lines printed = s.printout_lines();
  ASSERT_EQ(printed.size(), kHeadLines + 25 + 4);
  EXPECT_EQ(printed[7], "   TOTAL TICKETS: 25     HOT NUMBERS: 2    DUE NUMBERS: 2    RANDOM NUMBERS: 2");
  const std::set<std::string> hot = hot_pool();
  const std::set<std::string> due = due_pool();
  std::set<std::string> tickets;
  for (const std::string& line : ticket_lines(printed)) {
    const std::vector<std::string> texts = ticket_texts(line);
    ASSERT_EQ(texts.size(), 6u) << line;
    EXPECT_TRUE(hot.contains(texts[0]) && hot.contains(texts[1])) << line;
    EXPECT_TRUE(due.contains(texts[2]) && due.contains(texts[3])) << line;
    for (std::size_t i : {4u, 5u}) {
      // Two digits of a number neither hot nor due: 13 to 37.
      const int number = std::stoi(texts[i]);
      EXPECT_TRUE(texts[i].size() == 2 && texts[i][0] != ' ' && number >= 13 && number <= 37)
          << line;
    }
    EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), 6u) << line;
    EXPECT_TRUE(tickets.insert(line.substr(38)).second) << line;
  }
}

TEST(WheelRollYourOwn, HotSixTakesEveryNumberFromTheHotPool) {
  Scenario s;
  set_up_wheel(s, plain_history());
  s.keys(kRollYourOwn + "7<Enter>6");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(12, 57, "0", kPanel));
  EXPECT_TRUE(s.shows(14, 57, "0", kPanel));
  EXPECT_TRUE(s.shows(12, 45, "0 TO 6", kBlueOnWhite));
  s.keys(kRollYourOwn + "7<Enter>6 ");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  const Lines printed = s.printout_lines();
  ASSERT_EQ(printed.size(), kHeadLines + 7 + 4);
  EXPECT_EQ(printed[7], "   TOTAL TICKETS: 7     HOT NUMBERS: 6    DUE NUMBERS: 0    RANDOM NUMBERS:0");
  const std::set<std::string> hot = hot_pool();
  for (const std::string& line : ticket_lines(printed)) {
    const std::vector<std::string> texts = ticket_texts(line);
    EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), 6u) << line;
    for (const std::string& text : texts) EXPECT_TRUE(hot.contains(text)) << line;
  }
}

TEST(WheelRollYourOwn, PicksAboveSixInAllAreRefused) {
  for (const char* keys : {"43", "7", "a", "16", "<Enter>"}) {
    Scenario s;
    set_up_wheel(s, plain_history());
    s.keep_pause_snapshots().keys(kRollYourOwn + "25" + keys);
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << keys;
    EXPECT_EQ(s.beeps(), 1) << keys;
    const std::vector<long> pauses = s.pauses();
    EXPECT_EQ(pauses.back(), 6000) << keys;
    EXPECT_TRUE(testing::shows(s.screen_at_pause(pauses.size() - 1), 21, 23,
                               " INPUT is OUT OF RANGE -- TRY AGAIN! ", kPanel))
        << keys;
    EXPECT_TRUE(s.shows(21, 23, std::string(37, ' '), kBlackOnBlack)) << keys;
    // The panel's lines again, the HOT pick first.
    EXPECT_TRUE(s.shows(12, 25, "Enter DUE Picks    (0 TO 6):   { }", kBlueOnWhite)) << keys;
    EXPECT_TRUE(s.shows(10, 57, "_", kBlinkingRedOnWhite)) << keys;
  }
}

// The whole printout of 60 tickets of two hot, two due and two random
// numbers, drawn by the suite's own generator: a form feed before ticket 51
// and no other until the end.
TEST(WheelRollYourOwn, SixtyTicketsBreakThePageBeforeTicketFiftyOneOnly) {
  Scenario s;
  set_up_wheel(s, plain_history());
  s.keys(kRollYourOwn + "60" + "22" + " ");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.printout_is_golden("printouts/roll_your_own_60_tickets.txt"));
  ASSERT_EQ(s.printer().jobs().size(), 1u);
  EXPECT_TRUE(s.printer().jobs()[0].ended);
  EXPECT_TRUE(s.shows(4, 27, " PLACE YOUR BETS MAIN MENU "));
}

// A game of 30 (29) numbers whose twelve hottest are 30 (29) down to 19 (18)
// and twelve coldest 1 to 12: HOT and DUE above 0 leave only 13 to 18 (17)
// for the random pool, which then holds those six (five); the tickets print
// and never hang.
TEST(WheelRollYourOwn, ASmallGameShrinksTheRandomPoolToTheNumbersNeitherHotNorDue) {
  for (const int highest : {30, 29}) {
    std::map<int, int> hits;
    for (int n = highest - 11; n <= highest; ++n) hits[n] = n - (highest - 12);
    Scenario s;
    set_up_wheel(s, history_with_hits(hits), -1, highest);
    s.keys(kRollYourOwn + "100" + "11" + " ");
    ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp) << highest;
    const Lines printed = s.printout_lines();
    ASSERT_EQ(printed.size(), kHeadLines + 100 + 1 + 4) << highest;
    std::set<std::string> random_texts;
    std::set<std::string> tickets;
    for (const std::string& line : ticket_lines(printed)) {
      const std::vector<std::string> texts = ticket_texts(line);
      EXPECT_EQ(std::set<std::string>(texts.begin() + 2, texts.end()).size(), 4u) << line;
      for (std::size_t i = 2; i < 6; ++i) random_texts.insert(texts[i]);
      EXPECT_TRUE(tickets.insert(line.substr(38)).second) << line;
    }
    // Every one of the numbers left is drawn somewhere, and no other.
    std::set<std::string> left;
    for (int n = 13; n <= highest - 12; ++n) left.insert(std::to_string(n));
    EXPECT_EQ(random_texts, left) << highest;
    EXPECT_TRUE(s.shows(4, 27, " PLACE YOUR BETS MAIN MENU ")) << highest;
  }
}

// A printer that fails ends the printout on the printer-not-ready screen with
// its reason; the key leads back to the bet menu, and the trap stays armed:
// a later error of the run ends on the same screen.
TEST(WheelRollYourOwn, APrinterNotReadyAndTheTrapThatStaysArmed) {
  Scenario s;
  set_up_wheel(s, plain_history());
  s.printer_fails_at_line(12).keys(kRollYourOwn + "2533 ");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.printout_lines().size(), 11u);
  EXPECT_TRUE(s.shows(5, 1, std::string(79, ' '), kBlackOnBlack));
  EXPECT_TRUE(s.shows(21, 1, std::string(79, ' '), kBlackOnBlack));
  EXPECT_TRUE(s.shows(12, 29, " Printer is Not Ready. ", kYellowOnBlack));
  EXPECT_TRUE(s.shows(14, 24, "    Press Any Key To Continue.....", kLightGreenOnBlack));
  EXPECT_TRUE(s.shows_in_row(16, "printer not ready at line 12"));
  s.with_file("sys1.zyn", "1,2,3,4,5,6\r\n");
  s.keys(kRollYourOwn + "2533  " + kHot + "b");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(12, 29, " Printer is Not Ready. ", kYellowOnBlack));
  EXPECT_TRUE(s.shows_in_row(16, "sys1.zyn, line 2: the file ends after 1 game"));
  s.keys(" ");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(4, 27, " PLACE YOUR BETS MAIN MENU "));
}

// The ranking happens inside the printer trap: a drawing database that cannot
// be read ends the printout after its head.
TEST(WheelRollYourOwn, ADatabaseThatCannotBeRankedEndsOnThePrinterScreen) {
  Scenario s;
  set_up_wheel(s, plain_history());
  s.without_file("a/numbers.zyn").keys(kRollYourOwn + "2533 ");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.printout_lines().size(), kHeadLines);
  EXPECT_TRUE(s.shows(12, 29, " Printer is Not Ready. ", kYellowOnBlack));
  EXPECT_TRUE(s.shows_in_row(16, "numbers.zyn"));
  s.keys(" ");
  ASSERT_EQ(s.run(ProgramName::Zynwheel), RunEnd::ScriptUsedUp);
  EXPECT_TRUE(s.shows(4, 27, " PLACE YOUR BETS MAIN MENU "));
}

}  // namespace
}  // namespace quorvix
