// SYSTEM SETUP's game questions (the highest number, in a two-digit field)
// and bonus questions (whether the game draws bonus numbers, and how many).
// Only accepted answers are kept, in the answers of the visit.
#pragma once

#include "common/console/console.h"
#include "menu/menu_run.h"

namespace quorvix {

enum class QuestionsEnd { Answered, Escaped };

// The highest number, then the bonus questions. Outside a create the change
// banner is shown and the change-drive flag set.
QuestionsEnd ask_game_questions(Console& console, MenuRun& state, SetupAnswers& answers);

// The bonus flag and, for Y or y, the bonus code; N or n sets the code "0".
QuestionsEnd ask_bonus_questions(Console& console, const MenuRun& state, SetupAnswers& answers);

}  // namespace quorvix
