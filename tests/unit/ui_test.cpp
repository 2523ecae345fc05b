// The toolkit through the scripted console: boxes, the highlight-bar menu,
// answer fields and timed messages (the printer's screens: printer_screens_test).
#include <gtest/gtest.h>

#include "common/console/glyphs.h"
#include "common/console/scripted_backend.h"
#include "common/ui/box.h"
#include "common/ui/fields.h"
#include "common/ui/menu.h"
#include "common/ui/messages.h"
#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::shows;

// The console is built on the backend, so the backend must be declared first: members are
// constructed in declaration order.
struct Toolkit : ::testing::Test {
  ScriptedBackend backend;
  Console console{backend};

  Colours colours_at(int row, int column) const {
    return testing::colours_at(console.screen(), row, column);
  }
  std::string text_at(int row, int column, int length) const {
    // Screen columns count from 1 but string positions from 0, so column 25 is character 24 of the
    // row.
    return console.screen().row_text(row).substr(column - 1, length);
  }
  // Runs `action` until the key script is used up.
  template <typename Action>
  void until_script_ends(Action action) {
    // With no key left, the scripted console throws ConsoleStop out of the wait for input. This
    // ends a loop that would otherwise wait for more keys, and leaves the screen as it was for the
    // checks. An action that returns normally fails the test.
    EXPECT_THROW(action(), ConsoleStop);
  }
};

TEST_F(Toolkit, BoxHasCornersEdgesAndADividerInTheCurrentColours) {
  console.color(kLightGreenOnBlack);
  draw_box(console, 2, 20, 18, 60);
  draw_box_divider(console, 4, 20, 60);
  EXPECT_TRUE(testing::shows_box(console.screen(),
                                 {.top = 2, .left = 20, .bottom = 18, .right = 60, .dividers = {4}},
                                 kLightGreenOnBlack));
  // The inside between the edges at columns 20 and 60 is columns 21 to 59, which are 39 blanks.
  EXPECT_TRUE(shows(console.screen(), 10, 21, std::string(39, ' ')));
}

// The main menu's layout: five items from row 7, two rows apart.
MenuLayout main_menu_layout() {
  MenuLayout layout;
  layout.column = 25;
  layout.first_row = 7;
  layout.spacing = 2;
  layout.marker = glyph::kInverseBullet;
  layout.normal = kYellowOnBlack;
  layout.exit = kLightRedOnBlack;
  return layout;
}

// The blanks around each name belong to the item, so the highlight bar reaches one cell past the
// word on both sides.
const std::vector<std::string> kItems{" ONE ", " TWO ", " THREE ", " FOUR ", " FIVE "};

// Looks at the first cell of each item's text, two columns right of the marker. The marker itself
// can't tell a selected item from the others, as its colours don't change with the selection.
int selected_items(const Console& console, const MenuLayout& layout, int count) {
  int selected = 0;
  for (int i = 0; i < count; ++i) {
    const Cell& c = console.screen().at(layout.first_row + i * layout.spacing, layout.column + 2);
    if (testing::colours_of(c) == kBlackOnWhite) ++selected;
  }
  return selected;
}

TEST_F(Toolkit, MenuListsItemsBehindTheMarkerAndPaintsTheInitialItemSelected) {
  console.color(kYellowOnBlack);
  HighlightMenu menu(console, main_menu_layout(), kItems, 2);
  menu.show();
  // Column 25 holds the marker, 26 a gap, and 27 the item's own leading blank, hence two blanks
  // before the word.
  EXPECT_EQ(text_at(7, 25, 7), "\x08  ONE ");
  EXPECT_EQ(text_at(15, 25, 8), "\x08  FIVE ");
  EXPECT_EQ(colours_at(7, 27), kYellowOnBlack);
  // Item numbers count from 1, so initial item 2 is on row 7 + 1 x 2 = 9.
  EXPECT_EQ(colours_at(9, 27), kBlackOnWhite);
  EXPECT_EQ(colours_at(9, 25), kYellowOnBlack);  // the marker keeps the listing colours
  EXPECT_FALSE(console.screen().cursor_visible());
}

TEST_F(Toolkit, MenuListingColoursWhenGivenReplaceTheCurrentOnes) {
  console.color(kWhiteOnBlack);
  MenuLayout layout = main_menu_layout();
  layout.listing = kBrightWhiteOnBlack;
  HighlightMenu(console, layout, kItems).show();
  // Row 9 is item 2, which isn't selected here; its marker shows the listing colours rather than
  // the white set on the console.
  EXPECT_EQ(colours_at(9, 25), kBrightWhiteOnBlack);
}

// Both initial and chosen count items from 1.
struct MenuMoveCase {
  const char* keys;
  int initial;
  int chosen;
};

class MenuMoves : public Toolkit, public ::testing::WithParamInterface<MenuMoveCase> {};

TEST_P(MenuMoves, UpAndDownWrapAroundAndEnterChooses) {
  backend.add_keys(GetParam().keys);
  HighlightMenu menu(console, main_menu_layout(), kItems, GetParam().initial);
  EXPECT_EQ(menu.run(), GetParam().chosen);
  // The menu leaves the console in the layout's exit colours, so text written after it without a
  // new colour call appears in light red.
  EXPECT_EQ(console.colours(), kLightRedOnBlack);
  EXPECT_EQ(backend.buzzes(), 0);
}

// The cases cross both ends of the list. From item 4, two downs go to 5 and then round to 1, and
// the up returns to 5.
INSTANTIATE_TEST_SUITE_P(Cases, MenuMoves,
                         ::testing::Values(MenuMoveCase{"<Enter>", 1, 1},
                                           MenuMoveCase{"<Down><Enter>", 1, 2},
                                           MenuMoveCase{"<Up><Enter>", 1, 5},
                                           MenuMoveCase{"<Down><Enter>", 5, 1},
                                           MenuMoveCase{"<Down><Down><Up><Enter>", 4, 5},
                                           MenuMoveCase{"<Enter>", 3, 3}));

TEST_F(Toolkit, ExactlyOneItemShowsTheSelectedColoursAfterEveryMove) {
  const MenuLayout layout = main_menu_layout();
  HighlightMenu menu(console, layout, kItems);
  menu.show();
  // From item 1 the moves lead to 2, 3, 2, 1, 5, 1 and 5, so the bar passes over the wrap in both
  // directions and ends on the last item.
  for (const char* move : {"<Down>", "<Down>", "<Up>", "<Up>", "<Up>", "<Down>", "<Up>"}) {
    backend.add_keys(move);
    // One key is scripted per round, so choose() makes a single move and then stops on the empty
    // script. The menu keeps its current item through the exception, and the next round goes on
    // from there.
    until_script_ends([&] { menu.choose(); });
    ASSERT_EQ(selected_items(console, layout, 5), 1) << move;
    // For item 5 this is 7 + 4 x 2 = row 15.
    const int row = layout.first_row + (menu.current() - 1) * layout.spacing;
    EXPECT_EQ(colours_at(row, 27), kBlackOnWhite);
  }
  EXPECT_EQ(colours_at(7, 27), kYellowOnBlack);  // the item left is repainted in the normal colours
}

TEST_F(Toolkit, EveryOtherKeyBuzzesAndChangesNothing) {
  backend.add_keys("a7<Esc><Left><F1><Right><Bs><Tab>");
  HighlightMenu menu(console, main_menu_layout(), kItems);
  menu.show();
  // A copy, so that it keeps the text from before the keys while the console's own screen may go
  // on changing.
  const Screen before = console.screen();
  until_script_ends([&] { menu.choose(); });
  // The script holds eight keys, counting each name in angle brackets as one, and each buzzes
  // once.
  EXPECT_EQ(backend.buzzes(), 8);
  EXPECT_EQ(menu.current(), 1);
  for (int r = 1; r <= kRows; ++r) EXPECT_EQ(console.screen().row_text(r), before.row_text(r));
}

TEST_F(Toolkit, SingleKeyFieldShowsABlinkingMarkThenEchoesTheKey) {
  console.color(kYellowOnBlack);
  // With no key scripted the field stops while waiting, which leaves its blinking mark on the
  // screen to be examined.
  EXPECT_THROW(single_key_field(console, 13, 70), ConsoleStop);
  EXPECT_EQ(console.screen().at(13, 70).glyph, '_');
  EXPECT_EQ(colours_at(13, 70), kBlinkingLightGreenOnBlack);

  backend.add_keys("q");
  EXPECT_EQ(single_key_field(console, 13, 70), "q");
  EXPECT_EQ(console.screen().at(13, 70).glyph, 'q');
  EXPECT_EQ(colours_at(13, 70), kLightGreenOnBlack);
  // The field doesn't restore the yellow it started with: the console stays in the echo colours.
  EXPECT_EQ(console.colours(), kLightGreenOnBlack);
}

TEST_F(Toolkit, SingleKeyFieldReturnsEscWithoutEchoAndEchoesKeysWithoutGlyphsAsBlanks) {
  backend.add_keys("<Esc><Enter><Down>");
  EXPECT_EQ(single_key_field(console, 5, 5,
                             SingleKeyStyle{.mark = colour::blinking(colour::kBlue),
                                            .echo = colour::kBrightWhite}),
            "\x1b");
  // Esc leaves the waiting mark in place, still blinking, so a caller that goes on using the
  // screen has to clear it. Enter and Down replace the mark with a blank.
  EXPECT_EQ(console.screen().at(5, 5).glyph, '_');
  EXPECT_EQ(colours_at(5, 5), kBlinkingBlueOnBlack);
  EXPECT_EQ(single_key_field(console, 5, 5,
                             SingleKeyStyle{.mark = colour::blinking(colour::kBlue),
                                            .echo = colour::kBrightWhite}),
            "\r");
  EXPECT_EQ(console.screen().at(5, 5).glyph, ' ');
  EXPECT_EQ(single_key_field(console, 5, 5), kDownKey);
  EXPECT_EQ(console.screen().at(5, 5).glyph, ' ');
  // The field owns a single cell, so a key without a glyph mustn't write into the next column
  // either.
  EXPECT_EQ(console.screen().at(5, 6).glyph, ' ');
}

// The value returned and the eight columns left on the screen are given separately, because the
// two can differ.
struct LineCase {
  const char* keys;
  const char* line;
  const char* shown;
};

class LineInput : public Toolkit, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineInput, EditsWithBackspaceEndsWithEnterAndDropsLeadingBlanks) {
  backend.add_keys(GetParam().keys);
  EXPECT_EQ(line_input_field(console, 12, 68), GetParam().line);
  EXPECT_EQ(text_at(12, 68, 8), GetParam().shown);
}

// Backspace on an empty field does nothing, and Left and F1 are skipped without ending the input.
// Leading blanks stay on the screen though the result drops them: two blanks and 42 return "42".
// Esc returns its own character in place of the typed 12, which stays visible.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineInput,
    ::testing::Values(LineCase{"1-25<Enter>", "1-25", "1-25    "},
                      LineCase{"12<Bs>3<Enter>", "13", "13      "},
                      LineCase{"<Bs><Bs>7<Enter>", "7", "7       "},
                      LineCase{"<Space><Space>42<Enter>", "42", "  42    "},
                      LineCase{"<Enter>", "", "        "},
                      LineCase{"ab<Left><F1>c<Enter>", "abc", "abc     "},
                      LineCase{"12<Esc>", "\x1b", "12      "}));

TEST_F(Toolkit, LineInputShowsTheCursorWhileTypingAndStopsAtTheRightEdge) {
  console.show_cursor(false);
  backend.add_keys("123456");
  EXPECT_THROW(line_input_field(console, 1, 76), ConsoleStop);
  EXPECT_TRUE(console.screen().cursor_visible());
  // Of columns 76 to 80 the last stays free, so four characters fit. The 5 and the 6 are refused
  // with a beep each, and nothing wraps to row 2.
  EXPECT_EQ(text_at(1, 76, 5), "1234 ");
  EXPECT_EQ(backend.beeps(), 2);
  EXPECT_EQ(console.screen().at(2, 1).glyph, ' ');

  // The stopped field above left the cursor on, so it is turned off again to give the completed
  // input the same starting state.
  console.show_cursor(false);
  backend.add_keys("<Enter>");
  EXPECT_EQ(line_input_field(console, 3, 1), "");
  EXPECT_FALSE(console.screen().cursor_visible());
}

TEST_F(Toolkit, TimedMessageBeepsShowsTheTextForItsPauseThenBlanksIt) {
  // The message is gone by the time the call returns, so its text can be checked just in the
  // snapshot taken at its pause.
  backend.keep_pause_snapshots(true);
  show_timed_message(
      console, TimedMessage{21, 28, "INVALID CHOICE - TRY AGAIN", kLightRedOnBlack, 3500, 33});
  // The events are indexed below, so a wrong count has to end the test here. The order matters
  // too: the beep comes before the pause.
  ASSERT_EQ(backend.events().size(), 2u);
  EXPECT_EQ(backend.events()[0].kind, ConsoleEvent::Kind::Beep);
  EXPECT_EQ(backend.events()[1], (ConsoleEvent{ConsoleEvent::Kind::Pause, 3500, {}}));
  EXPECT_EQ(backend.screen_at_pause(0).row_text(21).substr(27, 26), "INVALID CHOICE - TRY AGAIN");
  EXPECT_EQ(backend.screen_at_pause(0).at(21, 28).fg, colour::kLightRed);
  // The blanking is 33 columns wide, more than the 26 characters of the text.
  EXPECT_EQ(text_at(21, 28, 33), std::string(33, ' '));
}

TEST_F(Toolkit, ATimedMessageMayBeBlankedFromAnotherColumnInOtherColours) {
  console.color(kWhiteOnBlack);
  // Clears the screen in white on black, so that the cell just past the blanked stretch has known
  // colours to compare with.
  console.cls();
  show_timed_message(console, {.row = 15,
                               .column = 26,
                               .text = " INVALID ENTRY - TRY AGAIN! ",
                               .colours = kBlueOnWhite,
                               .blank_width = 46,
                               .blank_column = 25,
                               .blank_colours = kBlueOnBlack});
  // Blanking 46 columns from column 25 ends at column 70. It starts one column left of the
  // message, and column 71 must keep its colours.
  EXPECT_EQ(text_at(15, 25, 46), std::string(46, ' '));
  EXPECT_EQ(colours_at(15, 25), kBlueOnBlack);
  EXPECT_EQ(colours_at(15, 70), kBlueOnBlack);
  EXPECT_EQ(colours_at(15, 71), kWhiteOnBlack);
  // The blanking colours remain current afterwards, not those that were set before the message.
  EXPECT_EQ(console.colours(), kBlueOnBlack);
}

TEST_F(Toolkit, OkIsBrightWhiteWithABeepAndItsPause) {
  show_ok(console, 15, 39, 1000);
  // Unlike a timed message, the text is still on the screen after its pause.
  EXPECT_EQ(text_at(15, 39, 3), "OK!");
  EXPECT_EQ(colours_at(15, 39), kBrightWhiteOnBlack);
  EXPECT_EQ(backend.beeps(), 1);
  EXPECT_EQ(backend.pause_steps(), 1000);
}

}  // namespace
}  // namespace quorvix
