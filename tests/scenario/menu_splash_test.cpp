// The splash screen of a fresh start: what each pause shows (the blinking
// "PRESENTS:", the title lines, the slogan letter by letter with "YOU"
// blinking, the footer, the dots) and the waiting loop that a key ends only
// at the end of its cycle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scenario.h"

namespace quorvix {
namespace {

using testing::RunEnd;
using testing::Scenario;

// The 29 characters stand on row 8 from column 9, so index i is in column 9 + i: "YOU" (indexes 9
// to 11) in columns 18 to 20, the T of "To" (index 13) in column 22. Blanks count as letters and
// get a pause of their own.
constexpr std::string_view kSlogan = "'We Want YOU To Be a WINNER!'";

// Pause numbers of one splash whose waiting loop runs one cycle.
constexpr std::size_t kPresentsPause = 0;
constexpr std::size_t kFirstLetterPause = 4;  // letters 1-9: pauses 4-12
// "YOU" appears whole, so pauses 13 and 14 together stand for indexes 9 to 12 of the slogan.
constexpr std::size_t kYouBlinkPause = 13;
constexpr std::size_t kYouSteadyPause = 14;
constexpr std::size_t kLaterLetterPause = 15;  // letters 14-29: pauses 15-30
constexpr std::size_t kFirstDotPause = 31;

// Rows and columns count from 1 as on the screen, hence the - 1 for substr. A column of 0 would
// wrap to a huge offset and make substr throw.
std::string text(const Screen& screen, int row, int column, int length) {
  return screen.row_text(row).substr(static_cast<std::size_t>(column - 1),
                                     static_cast<std::size_t>(length));
}


// The index of an entry is the pause number used by the constants above: 4 + 9 + 1 + 1 + 16 = 31
// entries, so the first dot is pause 31. A pause added or dropped here moves the constants after
// it too.
std::vector<long> splash_pauses_before_the_loop() {
  std::vector<long> pauses{4000, 2500, 2500, 2500};
  pauses.insert(pauses.end(), 9, 500);
  pauses.push_back(3000);
  pauses.push_back(500);
  pauses.insert(pauses.end(), 16, 500);
  return pauses;
}

// Each test gets its own run. Snapshots have to be switched on before the run, or at() has no
// screens to return. The "x" ends the waiting loop after one cycle, and the script then runs out
// at the drive question, which is why ScriptUsedUp is the expected end.
struct Splash : ::testing::Test {
  Scenario s;
  void SetUp() override {
    s.keep_pause_snapshots().keys("x");
    EXPECT_EQ(s.run(ProgramName::Zynmenu).end, RunEnd::ScriptUsedUp);
  }
  const Screen& at(std::size_t pause) const { return s.screen_at_pause(pause); }
};

TEST_F(Splash, PausesComeInTheirOrderAndEndWithOneCycleOfDots) {
  std::vector<long> expected = splash_pauses_before_the_loop();
  expected.insert(expected.end(), 5, 600);
  EXPECT_EQ(s.pauses(), expected);
  // The 26 pauses of 500 are the 9 first letters, the steady "YOU" and the 16 later letters; the
  // total is 30500.
  EXPECT_EQ(s.pause_steps(), 4000 + 3 * 2500 + 3000 + 26 * 500 + 5 * 600);
}

TEST_F(Splash, PresentsBlinksLightBlueThenStandsInBrightWhite) {
  const Screen& blinking = at(kPresentsPause);
  EXPECT_EQ(text(blinking, 7, 44, 14), "Kestrava, Inc.");
  EXPECT_EQ(testing::colours_at(blinking, 7, 44), kBrightWhiteOnBlack);
  EXPECT_EQ(text(blinking, 9, 53, 9), "PRESENTS:");
  // Colours belong to single cells, so all nine letters (columns 53 to 61) are checked.
  for (int c = 53; c < 62; ++c)
    EXPECT_EQ(testing::colours_at(blinking, 9, c), kBlinkingLightBlueOnBlack);
  EXPECT_EQ(blinking.at(12, 8).glyph, ' ') << "box 2 comes after the blinking";
  EXPECT_EQ(testing::colours_at(at(1), 9, 53), kBrightWhiteOnBlack);
  EXPECT_EQ(testing::colours_at(at(1), 9, 61), kBrightWhiteOnBlack);
}

TEST_F(Splash, BothBoxesStandInYellowOnBlack) {
  const Screen& done = at(kFirstDotPause);
  struct Box {
    int top, left, bottom, right;
  };
  // The boxes meet in one cell: row 12, column 40 is the lower left corner of the first and the
  // upper right corner of the second.
  for (const Box& box : {Box{5, 40, 12, 73}, Box{12, 8, 20, 40}}) {
    for (int row = box.top; row <= box.bottom; ++row) {
      for (int column = box.left; column <= box.right; ++column) {
        const bool edge = row == box.top || row == box.bottom || column == box.left ||
                          column == box.right;
        if (!edge) continue;
        EXPECT_EQ(testing::colours_at(done, row, column), kYellowOnBlack) << row << "," << column;
      }
    }
  }
}

TEST_F(Splash, TheTitleComesLineByLineInsideTheSecondBox) {
  EXPECT_EQ(text(at(1), 14, 17, 13), "Q U O R V I X");
  EXPECT_EQ(testing::colours_at(at(1), 14, 17), kLightCyanOnBlack);
  EXPECT_EQ(text(at(1), 16, 18, 11), "           ") << "line 2 after the first 2500";
  EXPECT_EQ(text(at(2), 16, 18, 11), "$ LOTTERY $");
  EXPECT_EQ(testing::colours_at(at(2), 16, 18), kLightGreenOnBlack);
  EXPECT_EQ(testing::colours_at(at(2), 16, 28), kLightGreenOnBlack);
  EXPECT_EQ(text(at(3), 18, 14, 19), "TRACKING & WHEELING");
  EXPECT_EQ(testing::colours_at(at(3), 18, 32), kLightCyanOnBlack);
  // Inside box 2 nothing but the three lines, all within columns 9-39.
  const Screen& done = at(kFirstDotPause);
  // Rows 13 to 19 lie between the top and bottom edges. Column 8 is the left edge and is skipped;
  // the loop stops before the right edge at 40. A mark in columns 1 to 7 fails as well, since it
  // is outside the box.
  for (int row = 13; row <= 19; ++row) {
    for (int column = 1; column < 40; ++column) {
      if (column == 8 || done.at(row, column).glyph == ' ') continue;
      EXPECT_TRUE(column >= 9 && (row == 14 || row == 16 || row == 18))
          << "row " << row << " column " << column;
    }
  }
}

TEST_F(Splash, TheSloganIsTypedLetterByLetterWithYouBlinkingBetween) {
  EXPECT_EQ(text(at(kFirstLetterPause - 1), 8, 9, 29), std::string(29, ' '));
  for (std::size_t i = 0; i < 9; ++i) {
    const Screen& screen = at(kFirstLetterPause + i);
    // One cell more than the letters typed so far is read, to prove that the next letter is not
    // there yet: at i = 1 the three cells are "'W ".
    EXPECT_EQ(text(screen, 8, 9, static_cast<int>(i) + 2),
              std::string(kSlogan.substr(0, i + 1)) + " ")
        << "letter " << i + 1;
    EXPECT_EQ(testing::colours_at(screen, 8, 9 + static_cast<int>(i)), kLightRedOnBlack);
  }
  const Screen& blinking = at(kYouBlinkPause);
  EXPECT_EQ(text(blinking, 8, 9, 14), "'We Want YOU  ");
  // The blank in column 21 blinks along with the word, so four cells are checked here but only the
  // three letters once "YOU" is steady.
  for (int c = 18; c <= 21; ++c)
    EXPECT_EQ(testing::colours_at(blinking, 8, c), kBlinkingLightGreenOnBlack);
  const Screen& steady = at(kYouSteadyPause);
  for (int c = 18; c <= 20; ++c) EXPECT_EQ(testing::colours_at(steady, 8, c), kYellowOnBlack);
  EXPECT_EQ(text(steady, 8, 22, 1), " ");
  for (std::size_t i = 0; i < 16; ++i) {
    const Screen& screen = at(kLaterLetterPause + i);
    EXPECT_EQ(text(screen, 8, 22, static_cast<int>(i) + 1), std::string(kSlogan.substr(13, i + 1)));
    EXPECT_EQ(testing::colours_at(screen, 8, 22 + static_cast<int>(i)), kLightRedOnBlack);
  }
  // 8 blanks, 29 letters and 2 blanks fill columns 1 to 39, right up to the left edge of the first
  // box in column 40.
  EXPECT_EQ(text(at(kFirstDotPause), 8, 1, 39), "        'We Want YOU To Be a WINNER!'  ");
}

TEST_F(Splash, TheFooterAndTheDotsOfTheWaitingLoop) {
  const Screen& screen = at(kFirstDotPause);
  // 25 + 12 + 25 = 62 cells from column 10, which puts the name at column 35.
  EXPECT_EQ(text(screen, 22, 10, 62), std::string(25, ' ') + "Quorvix (tm)" + std::string(25, ' '));
  EXPECT_EQ(testing::colours_at(screen, 22, 35), kLightCyanOnBlack);
  EXPECT_NE(text(screen, 23, 10, 62).find("Kestrava, Inc."), std::string::npos);
  EXPECT_EQ(testing::colours_at(screen, 23, 40), kLightCyanOnBlack);
  EXPECT_EQ(text(screen, 3, 26, 11), "Version 1.0");
  EXPECT_EQ(testing::colours_at(screen, 3, 26), kLightCyanOnBlack);
  EXPECT_EQ(text(screen, 16, 51, 13), "PRESS ANY KEY");
  EXPECT_EQ(text(screen, 17, 52, 11), "TO CONTINUE");
  EXPECT_EQ(testing::colours_at(screen, 16, 51), kLightGreenOnBlack);
  EXPECT_EQ(testing::colours_at(screen, 17, 62), kLightGreenOnBlack);
  // The dots fill columns 63 to 66, directly behind "TO CONTINUE"; the fifth state wipes them
  // before the next cycle.
  const std::vector<std::string> dots{".    ", "..   ", "...  ", ".... ", "     "};
  for (std::size_t i = 0; i < dots.size(); ++i) {
    EXPECT_EQ(text(at(kFirstDotPause + i), 17, 63, 5), dots[i]) << "dot pause " << i;
  }
  EXPECT_EQ(testing::colours_at(at(kFirstDotPause + 3), 17, 66), kLightGreenOnBlack);
}

TEST(SplashLoop, AKeyEndsTheLoopOnlyAtTheEndOfTheCycleThatReadIt) {
  Scenario s;
  s.keys("<Idle><Idle>x");
  EXPECT_EQ(s.run(ProgramName::Zynmenu).end, RunEnd::ScriptUsedUp);
  // Each cycle: one read without waiting, then four dots and the blanks.
  std::vector<ConsoleEvent> loop;
  bool in_loop = false;
  for (const ConsoleEvent& e : s.events()) {
    // The splash reads no key before its loop, so the first KeyRead marks the start, and from
    // there each event is kept, to the end of the run.
    in_loop = in_loop || e.kind == ConsoleEvent::Kind::KeyRead;
    if (in_loop) loop.push_back(e);
  }
  std::vector<ConsoleEvent> expected;
  // Two idle reads and the "x" make three cycles. The "x" is read at the start of the third, yet
  // its five pauses of 600 still follow. The wait at the drive question, where the script runs
  // out, adds no event.
  for (const Key& key : {Key{}, Key{}, Key{"x"}}) {
    expected.push_back(ConsoleEvent{ConsoleEvent::Kind::KeyRead, 0, key});
    for (int i = 0; i < 5; ++i)
      expected.push_back(ConsoleEvent{ConsoleEvent::Kind::Pause, 600, {}});
  }
  EXPECT_EQ(loop, expected);
  EXPECT_EQ(s.text_at(13, 11, 27), "Enter DRIVE Designation for");
}

}  // namespace
}  // namespace quorvix
