// The printer's screens through the scripted console: the printer prompt of
// each printing program and the printer-not-ready screen. The print job that
// shows them is tested in print_job_test.cpp.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/console/scripted_backend.h"
#include "common/ui/printer_prompt.h"
#include "common/ui/printer_trap.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::shows;

// The analysis menu's screen: a one-row bar over the printing message.
constexpr PrinterNotReadyStyle kAnalysisNotReady{
    .bar = {.colours = kBlueOnRed, .blanks = {.top = 12, .bottom = 12, .column = 20, .width = 40}},
    .message = {.row = 12, .column = 29, .text = " Printer Is Not Ready. ", .colours = kRedOnWhite},
    .prompt = {.row = 14,
               .column = 26,
               .text = " Press Any Key To Continue....",
               .colours = kRedOnWhite},
};

// The bet program's screen: the whole middle of the screen blanked.
constexpr PrinterNotReadyStyle kBetsNotReady{
    .bar = {.colours = kBlackOnBlack, .blanks = {.top = 5, .bottom = 21, .column = 1, .width = 79}},
    .message = {.row = 12,
                .column = 29,
                .text = " Printer is Not Ready. ",
                .colours = kYellowOnBlack},
    .prompt = {.row = 14,
               .column = 24,
               .text = "    Press Any Key To Continue.....",
               .colours = kLightGreenOnBlack},
};

// The backend supplies the scripted keys and records beeps and pauses; the console keeps the
// screen that the tests read. The backend must stay declared first, because members are built in
// order and the console is built on it.
struct PrinterScreens : ::testing::Test {
  ScriptedBackend backend;
  Console console{backend};

  const Screen& screen() const { return console.screen(); }
};

// The bar covers columns 20 to 59 and the 23-character message columns 29 to 51, so 9 bar cells
// must remain on the left and 8 on the right, from column 52. This holds only if the bar is
// painted before the message. Column 60 lies just past the bar and must keep the console's own
// colours.
TEST_F(PrinterScreens, NotReadyScreenBeepsPaintsTheBarAndTextsThenWaitsForAKey) {
  console.put(12, 20, std::string(40, 'x'));
  backend.add_keys("x");
  show_printer_not_ready(console, kAnalysisNotReady, "");
  EXPECT_TRUE(backend.script_used_up()) << "the key was read";
  EXPECT_EQ(backend.beeps(), 1);
  EXPECT_TRUE(shows(screen(), 12, 20, std::string(9, ' '), kBlueOnRed));
  EXPECT_TRUE(shows(screen(), 12, 29, " Printer Is Not Ready. ", kRedOnWhite));
  EXPECT_TRUE(shows(screen(), 12, 52, std::string(8, ' '), kBlueOnRed));
  EXPECT_TRUE(shows(screen(), 12, 60, " ", kWhiteOnBlack));
  EXPECT_TRUE(shows(screen(), 14, 26, " Press Any Key To Continue....", kRedOnWhite));
}

// The marks stand at the block's first and last cells: rows 5 to 21, and columns 1 to 79 (1 + 79 -
// 1). Both must go, so the bottom row and the last column count as part of the blanks. Rows 12 and
// 14 lie inside the block, so the texts have to be written after it.
TEST_F(PrinterScreens, NotReadyBarMayCoverSeveralRows) {
  console.put(5, 1, "xxxx");
  console.put(21, 79, "y");
  backend.add_keys(" ");
  show_printer_not_ready(console, kBetsNotReady, "");
  EXPECT_TRUE(shows(screen(), 5, 1, "    ", kBlackOnBlack));
  EXPECT_TRUE(shows(screen(), 21, 79, " ", kBlackOnBlack));
  EXPECT_TRUE(shows(screen(), 12, 29, " Printer is Not Ready. ", kYellowOnBlack));
  EXPECT_TRUE(shows(screen(), 14, 24, "    Press Any Key To Continue.....", kLightGreenOnBlack));
}

// Here the message alone names a border colour. The border must still be red at the end, so the
// prompt line written with no border of its own may not reset it.
TEST_F(PrinterScreens, NotReadyTextsTakeTheirOwnColoursAndBorders) {
  constexpr PrinterNotReadyStyle kListing{
      .bar = {.colours = kRedOnRed, .blanks = {.top = 12, .bottom = 12, .column = 24, .width = 35}},
      .message = {.row = 12,
                  .column = 29,
                  .text = " Printer Is Not Ready. ",
                  .colours = kRedOnBrightWhite,
                  .border = colour::kRed},
      .prompt = {.row = 14,
                 .column = 26,
                 .text = " Press Any Key To Continue....",
                 .colours = kRedOnWhite},
  };
  backend.add_keys("x");
  show_printer_not_ready(console, kListing, "");
  EXPECT_TRUE(shows(screen(), 12, 24, "     ", kRedOnRed));
  EXPECT_TRUE(shows(screen(), 12, 29, " Printer Is Not Ready. ", kRedOnBrightWhite));
  EXPECT_TRUE(shows(screen(), 14, 26, " Press Any Key To Continue....", kRedOnWhite));
  EXPECT_EQ(screen().border(), colour::kRed);
}

// The prompts of the printing programs, as each states them.
constexpr PrinterPrompt kSpotTrend{
    .hint = PromptHint{.colours = kBrightWhiteOnRed, .pause = 3500, .blanks = 20}};
// The texts are left out and keep the defaults. The 35 blanks from column 24 reach column 58, one
// cell past the 34-character ready text. This hint stays up while the key is awaited and is
// blanked only afterwards.
constexpr PrinterPrompt kListing{
    .hint = PromptHint{.blanks = 22, .blanked_after_key = true},
    .ready_blanks = {.top = 11, .bottom = 11, .column = 24, .width = 35},
    .begin_blanks = {.top = 13, .bottom = 13, .column = 25, .width = 35},
    .loading = LoadingMessage{.text = {.row = 12,
                                       .column = 25,
                                       .text = " Loading Printer Memory Now.... ",
                                       .colours = kBlueOnBrightWhite}}};
// The hint is not named, so the default one applies: it has no pause and is still on the screen
// once the prompt is done. The loading message also sets the border, which the table below expects
// as 6.
constexpr PrinterPrompt kRepeatingSets{
    .loading = LoadingMessage{.text = {.row = 12,
                                       .column = 25,
                                       .text = " Loading Printer Memory now.... ",
                                       .colours = kBlueOnBrightWhite,
                                       .border = colour::kBrown}}};
// The hint and the loading message are switched off by an explicit nullopt; leaving them out would
// bring in the defaults, which show both. Each 35-character text is covered exactly by its blanks,
// columns 24 to 58.
constexpr PrinterPrompt kRollYourOwn{
    .beep_first = true,
    .ready = {.row = 20,
              .column = 24,
              .text = " Make Sure PRINTER is ON and READY ",
              .colours = kLightCyanOnRed},
    .begin = {.row = 21,
              .column = 24,
              .text = "   Press ANY Key To Continue....   ",
              .colours = kLightCyanOnRed},
    .hint = std::nullopt,
    .ready_blanks = {.top = 20, .bottom = 20, .column = 24, .width = 35},
    .begin_blanks = {.top = 21, .bottom = 21, .column = 24, .width = 35},
    .blanks_colours = kBlackOnBlack,
    .loading = std::nullopt};
// The ready blanks begin at column 23, one cell before the text. With blanks_colours left out, the
// table below expects the blanks in the hint's colours, bright white on black. The hint's pause of
// 6000 comes before the key is read.
constexpr PrinterPrompt kCheckForWinners{
    .ready = {.row = 12,
              .column = 24,
              .text = "Make Sure Printer is On and Ready.",
              .colours = kYellowOnBlack},
    .begin = {.row = 14,
              .column = 25,
              .text = "Press ANY Key to Begin Printing.",
              .colours = kYellowOnBlack},
    .hint = PromptHint{.colours = kBrightWhiteOnBlack, .pause = 6000, .blanks = 22},
    .ready_blanks = {.top = 12, .bottom = 12, .column = 23, .width = 35},
    .begin_blanks = {.top = 14, .bottom = 14, .column = 24, .width = 35},
    .loading = std::nullopt};

// No key is scripted, so the prompt ends in ConsoleStop at its wait and the screen stays as the
// user would see it then. An empty PrinterPrompt makes this the check of the default texts, places
// and colours.
TEST_F(PrinterScreens, ThePromptShowsItsTextsAndHintThenWaitsForAKey) {
  EXPECT_THROW((void)ask_printer_ready(console, PrinterPrompt{}), ConsoleStop);
  EXPECT_TRUE(shows(screen(), 11, 24, "Make Sure PRINTER is ON and READY.", kBrightWhiteOnRed));
  EXPECT_TRUE(shows(screen(), 13, 25, "Press Any Key to Begin Printing.", kBrightWhiteOnRed));
  EXPECT_TRUE(shows(screen(), 22, 32, "(Press ESC To EXIT)", kWhiteOnRed));
}

// The 34 blanks match the ready text's length, columns 24 to 57. The snapshot shows that the
// loading message was already up when the pause began, which the final screen alone could not
// tell. With one pause recorded, the default hint adds none of its own.
TEST_F(PrinterScreens, AKeyBlanksThePromptAndShowsTheLoadingMessageForItsPause) {
  backend.keep_pause_snapshots(true);
  backend.add_keys("x");
  EXPECT_TRUE(ask_printer_ready(console, PrinterPrompt{}));
  EXPECT_TRUE(shows(screen(), 11, 24, std::string(34, ' '), kWhiteOnRed));
  EXPECT_TRUE(shows(screen(), 13, 25, std::string(34, ' '), kWhiteOnRed));
  EXPECT_TRUE(shows(screen(), 12, 25, " Loading Printer Memory now.... ", kBlueOnBrightWhite));
  ASSERT_EQ(backend.pauses_recorded(), 1u);
  EXPECT_TRUE(shows(backend.screen_at_pause(0), 12, 25, " Loading Printer Memory now.... "));
  EXPECT_EQ(backend.pause_steps(), 3500);
}

// This prompt keeps the default loading message, whose pause is also 3500, so a total of 7000
// would mean that loading ran after Esc. The 32 blank cells on row 12 are the ones that message
// would fill.
TEST_F(PrinterScreens, EscLeavesThePromptWithNothingBlankedAndNoLoading) {
  backend.add_keys("<Esc>");
  EXPECT_FALSE(ask_printer_ready(console, kSpotTrend));
  EXPECT_TRUE(shows(screen(), 11, 24, "Make Sure PRINTER is ON and READY.", kBrightWhiteOnRed));
  EXPECT_TRUE(shows(screen(), 12, 25, std::string(32, ' ')));
  EXPECT_EQ(backend.pause_steps(), 3500);  // the hint's pause only
}

// What one program's prompt must do, split at the moment the key is read: some fields describe the
// screen and beeps while waiting, the others what follows.
struct PromptCase {
  const char* name;
  PrinterPrompt prompt;
  std::vector<long> pauses;       // after the key
  int beeps_before_key;
  bool hint_at_key;               // "(Press ESC To EXIT)" shown while the key is awaited
  bool hint_after;                // ... and once the prompt is done
  ScreenText first_blank;         // a cell of the blanks over the texts, in its colours
  std::optional<int> border;      // after the prompt; none: the console's first, 0
};

class PromptVariants : public ::testing::TestWithParam<PromptCase> {};

// Each prompt runs twice, on a backend and console of its own, so that beeps and events do not
// mix. The first run has no key and stops at the wait; the second is given a key and runs to its
// end.
TEST_P(PromptVariants, FollowTheirProgramsOrderOfTextsPausesAndBlanks) {
  const PromptCase& c = GetParam();
  const std::string hint = "(Press ESC To EXIT)";
  {
    ScriptedBackend backend;
    Console console(backend);
    EXPECT_THROW((void)ask_printer_ready(console, c.prompt), ConsoleStop);
    EXPECT_EQ(backend.beeps(), c.beeps_before_key);
    EXPECT_TRUE(shows(console.screen(), c.prompt.ready.row, c.prompt.ready.column,
                      c.prompt.ready.text, c.prompt.ready.colours));
    EXPECT_TRUE(shows(console.screen(), c.prompt.begin.row, c.prompt.begin.column,
                      c.prompt.begin.text, c.prompt.begin.colours));
    // row_text is indexed from 0, so 31 is screen column 32, where the hint starts. Comparing the
    // result with the flag checks both the shown and the hidden case.
    EXPECT_EQ(console.screen().row_text(22).substr(31, hint.size()) == hint, c.hint_at_key);
  }
  ScriptedBackend backend("x");
  Console console(backend);
  EXPECT_TRUE(ask_printer_ready(console, c.prompt));
  std::vector<long> pauses;
  bool key_read = false;
  // Pauses before the key belong to the hint and are passed over. For kSpotTrend the events hold
  // 3500, the key, then 3500 for loading, and only the second is collected; for kCheckForWinners
  // the 6000 comes first and the list stays empty.
  for (const ConsoleEvent& event : backend.events()) {
    if (event.kind == ConsoleEvent::Kind::KeyRead) key_read = true;
    if (key_read && event.kind == ConsoleEvent::Kind::Pause) pauses.push_back(event.steps);
  }
  EXPECT_EQ(pauses, c.pauses);
  EXPECT_EQ(console.screen().row_text(22).substr(31, hint.size()) == hint, c.hint_after);
  EXPECT_TRUE(shows(console.screen(), c.first_blank.row, c.first_blank.column, c.first_blank.text,
                    c.first_blank.colours));
  // The last cell of the second row of blanks, at column + width - 1: for kListing 25 + 35 - 1 =
  // 59. No colours are given here, so the check is on the character.
  EXPECT_TRUE(shows(console.screen(), c.prompt.begin_blanks.top,
                    c.prompt.begin_blanks.column + c.prompt.begin_blanks.width - 1, " "));
  EXPECT_EQ(console.screen().border(), c.border.value_or(0));
}

// The chosen cells test the edges of the blanks where they go beyond the text: Listing looks at
// column 58, just after a text ending at 57, and CheckForWinners at column 23, just before one
// starting at 24. The names become part of the test names, so they must be unique and hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Programs, PromptVariants,
    ::testing::Values(
        PromptCase{"SpotTrend",
                   kSpotTrend,
                   {3500},
                   0,
                   false,
                   false,
                   {.row = 11, .column = 24, .text = " ", .colours = kBrightWhiteOnRed},
                   std::nullopt},
        PromptCase{"Listing",
                   kListing,
                   {3500},
                   0,
                   true,
                   false,
                   {.row = 11, .column = 58, .text = " ", .colours = kWhiteOnRed},
                   std::nullopt},
        PromptCase{"RepeatingSets",
                   kRepeatingSets,
                   {3500},
                   0,
                   true,
                   true,
                   {.row = 13, .column = 25, .text = " ", .colours = kWhiteOnRed},
                   6},
        PromptCase{"RollYourOwn",
                   kRollYourOwn,
                   {},
                   1,
                   false,
                   false,
                   {.row = 20, .column = 24, .text = " ", .colours = kBlackOnBlack},
                   std::nullopt},
        PromptCase{"CheckForWinners",
                   kCheckForWinners,
                   {},
                   0,
                   false,
                   false,
                   {.row = 12, .column = 23, .text = " ", .colours = kBrightWhiteOnBlack},
                   std::nullopt}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

}  // namespace
}  // namespace quorvix
