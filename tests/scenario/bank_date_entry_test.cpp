// Entry of a drawing date, key by key: a digit then a digit or Enter per
// part, month 1-12, a day the month has (29 February only in a leap year, the
// two-digit year read through the century window), any year; a refused entry
// shows its message for a pause and asks the whole date again. Typed through
// the add action of a game without bonus numbers.
#include "tests/scenario/bank_fixture.h"

namespace quorvix {
namespace {

using namespace testing::bank;
using testing::RunEnd;
using testing::Scenario;

struct AcceptedDate {
  std::string keys;
  std::string stored;  // the date field of the drawing line
  std::string shown;   // row 7 from column 28 once the date is complete
};

class BankDateAccepted : public ::testing::TestWithParam<AcceptedDate> {};

TEST_P(BankDateAccepted, IsStoredAsSixDigitsAndRedisplayedWithLeadingZeros) {
  Scenario s;
  set_up_bank(s, kNoBonus, {});
  s.keys(kAdd).keys(GetParam().keys).keys("010203040506y");
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.file("a/numbers.zyn"),
            rewritten(kNoBonus, {"\"" + GetParam().stored + "\",1,2,3,4,5,6,0,0"}));
  EXPECT_TRUE(s.shows(7, 28, GetParam().shown));
  EXPECT_EQ(s.beeps(), 0);
}

std::vector<AcceptedDate> accepted_dates() {
  std::vector<AcceptedDate> cases{
      {"1<Enter>5<Enter>89", "010589", "{01/05/89}"},
      {"01050<Enter>", "010500", "{01/05/00}"},
      {"101010", "101010", "{10/10/10}"},
      {"12319<Enter>", "123109", "{12/31/09}"},
      {"020599", "020599", "{02/05/99}"},
      {"022988", "022988", "{02/29/88}"},  // 1988 is a leap year
      {"022900", "022900", "{02/29/00}"},  // 00 is 2000, a leap year
      {"04309<Enter>", "043009", "{04/30/09}"},
  };
  // Day 31 in every month that has it.
  for (const char* mm : {"01", "03", "05", "07", "08", "10", "12"}) {
    cases.push_back({std::string(mm) + "3190", std::string(mm) + "3190",
                     "{" + std::string(mm) + "/31/90}"});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Dates, BankDateAccepted, ::testing::ValuesIn(accepted_dates()));

struct RefusedDate {
  const char* name;
  std::string_view keys;
  std::string_view shown;  // the field while the message is shown
};

class BankDateRefused : public ::testing::TestWithParam<RefusedDate> {};

TEST_P(BankDateRefused, ShowsTheMessageForAPauseAndAsksTheWholeDateAgain) {
  Scenario s;
  set_up_bank(s, kNoBonus, {});
  s.keep_pause_snapshots().keys(kAdd).keys(GetParam().keys);
  ASSERT_EQ(s.run(ProgramName::Zynnew), RunEnd::ScriptUsedUp);
  EXPECT_EQ(s.beeps(), 1);
  ASSERT_EQ(texts_at_pauses(s, 3500, 8, 1),
            std::vector<std::string>{"    INVALID ENTRY - TRY AGAIN"});
  const Screen& at_message = s.screen_at_pause(1);
  EXPECT_EQ(at_message.row_text(7).substr(27, 10), GetParam().shown);
  EXPECT_EQ(testing::colours_at(at_message, 8, 5), kLightRedOnBlue);
  // Blanked again, and the field is empty with the mark on the month.
  EXPECT_EQ(s.row_trimmed(8), "");
  EXPECT_EQ(s.text_at(7, 28, 10), "{_ /  /  }");
  EXPECT_EQ(s.file("a/numbers.zyn"), appended({}));
}

INSTANTIATE_TEST_SUITE_P(
    Dates, BankDateRefused,
    ::testing::Values(RefusedDate{"MonthZeroAndEnter", "0<Enter>", "{0 /  /  }"},
                      RefusedDate{"MonthZeroZero", "00", "{00/  /  }"},
                      RefusedDate{"Month13", "13", "{13/  /  }"},
                      RefusedDate{"DayZeroAndEnter", "010<Enter>", "{01/0 /  }"},
                      RefusedDate{"Day32", "0132", "{01/32/  }"},
                      // A day the month never has is refused as it is typed.
                      RefusedDate{"February31", "0231", "{02/31/  }"},
                      RefusedDate{"February30", "0230", "{02/30/  }"},
                      RefusedDate{"April31", "0431", "{04/31/  }"},
                      RefusedDate{"November31", "1131", "{11/31/  }"},
                      // 29 February only once the year shows it is no leap year.
                      RefusedDate{"February29In1989", "022989", "{02/29/89}"},
                      RefusedDate{"February29In1950", "022950", "{02/29/50}"},
                      RefusedDate{"LetterAsFirstKey", "a", "{a /  /  }"},
                      RefusedDate{"EnterAsFirstKey", "<Enter>", "{  /  /  }"},
                      RefusedDate{"LetterAsSecondKey", "1a", "{1a/  /  }"},
                      RefusedDate{"LetterInTheYear", "01059a", "{01/05/9a}"}),
    [](const auto& test_info) { return std::string(test_info.param.name); });

}  // namespace
}  // namespace quorvix
