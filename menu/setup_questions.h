// SYSTEM SETUP's game questions (the highest number, in a two-digit field)
// and bonus questions (whether the game draws bonus numbers, and how many).
// Only accepted answers are kept, in the answers of the visit.
#pragma once

#include <optional>

#include "common/console/console.h"
#include "common/files/drive_letter.h"
#include "menu/menu_run.h"

namespace quorvix {

enum class QuestionsEnd { Answered, Escaped };

// The largest number the database of the drive the answers are for holds: a
// highest number below it would make the database unreadable.
struct HeldNumbers {
  DriveLetter drive;
  int largest = 0;
};

// The highest number, then the bonus questions. Outside a create the change
// banner is shown and the change-drive flag set. With `held`, a highest
// number below the largest held is refused as one outside 29 to 70 is, with
// a message that names it.
QuestionsEnd ask_game_questions(Console& console, MenuRun& state, SetupAnswers& answers,
                                const std::optional<HeldNumbers>& held = std::nullopt);

// The message that refuses a highest number below the largest held.
void refuse_below_held(Console& console, const HeldNumbers& held);

// The bonus flag and, for Y or y, the bonus code; N or n sets the code "0".
QuestionsEnd ask_bonus_questions(Console& console, const MenuRun& state, SetupAnswers& answers);

}  // namespace quorvix
