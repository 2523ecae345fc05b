#include "common/history/import_plan.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

#include "common/game/drawing_order.h"

namespace quorvix {
namespace {

// "5 6 17 23 27 47, bonus 3": the numbers of the drawing that the game has.
std::string numbers_text(const Drawing& drawing, BonusPositions bonus) {
  std::string text;
  for (int number : drawing.main) text += (text.empty() ? "" : " ") + std::to_string(number);
  if (bonus.first) text += ", bonus " + std::to_string(drawing.bonus1);
  if (bonus.second) text += ", bonus2 " + std::to_string(drawing.bonus2);
  return text;
}

std::array<int, 6> sorted_main(const Drawing& drawing) {
  std::array<int, 6> main = drawing.main;
  std::sort(main.begin(), main.end());
  return main;
}

// The history's first row of a date.
struct FirstOfDate {
  int line = 0;
  Drawing drawing;
};

// The recorded drawings with each date that a row replaces changed to the
// row's drawing: the first drawing of the date takes it, the others of that
// date leave.
std::vector<Drawing> with_replacements(std::vector<Drawing> recorded,
                                       const std::unordered_map<std::string, Drawing>& replacing) {
  if (replacing.empty()) return recorded;
  std::vector<Drawing> result;
  result.reserve(recorded.size());
  std::unordered_map<std::string, bool> placed;
  for (Drawing& drawing : recorded) {
    const auto replacement = replacing.find(drawing.date);
    if (replacement == replacing.end()) {
      result.push_back(std::move(drawing));
    } else if (!placed[drawing.date]) {
      placed[drawing.date] = true;
      result.push_back(replacement->second);
    }
  }
  return result;
}

}  // namespace

int ImportPlan::conflicts() const {
  return static_cast<int>(std::count_if(problems.begin(), problems.end(), [](const LineProblem& p) {
    return p.kind == LineProblem::Kind::Conflict;
  }));
}

bool same_drawing(const Drawing& a, const Drawing& b, BonusPositions bonus) {
  return a.date == b.date && sorted_main(a) == sorted_main(b) &&
         (!bonus.first || a.bonus1 == b.bonus1) && (!bonus.second || a.bonus2 == b.bonus2);
}

ImportPlan plan_import(const HistoryTable& history, const HistoryGame& game,
                       std::vector<Drawing> recorded, ImportRules rules) {
  ImportPlan plan;
  plan.read = history.row_lines();
  plan.problems = history.problems;

  std::unordered_map<std::string, std::vector<std::size_t>> recorded_at;
  for (std::size_t i = 0; i < recorded.size(); ++i) recorded_at[recorded[i].date].push_back(i);
  std::unordered_map<std::string, FirstOfDate> first_of_date;
  std::unordered_map<std::string, Drawing> replacing;
  std::vector<Drawing> added;

  for (const HistoryRow& row : history.rows) {
    RowCheck check = check_history_row(row, game);
    if (!check.ok()) {
      plan.problems.push_back({row.line, std::move(check.problem)});
      continue;
    }
    const Drawing& drawing = check.drawing;
    const auto [first, new_date] =
        first_of_date.try_emplace(drawing.date, FirstOfDate{row.line, drawing});
    if (!new_date) {
      if (same_drawing(first->second.drawing, drawing, game.bonus)) {
        ++plan.skipped;
      } else {
        plan.problems.push_back(
            {row.line, "the date " + iso_date_of(drawing.date) + " is also on line " +
                           std::to_string(first->second.line) + ", with other numbers"});
      }
      continue;
    }
    const auto at = recorded_at.find(drawing.date);
    if (at == recorded_at.end()) {
      added.push_back(drawing);
      continue;
    }
    const auto& indexes = at->second;
    const auto equal = std::find_if(indexes.begin(), indexes.end(), [&](std::size_t i) {
      return same_drawing(recorded[i], drawing, game.bonus);
    });
    if (equal != indexes.end()) {
      ++plan.skipped;
    } else if (rules.replace) {
      replacing.emplace(drawing.date, drawing);
      ++plan.replaced;
    } else {
      plan.problems.push_back({row.line,
                               "the date " + iso_date_of(drawing.date) +
                                   " is recorded with other numbers (" +
                                   numbers_text(recorded[indexes.front()], game.bonus) + ")",
                               LineProblem::Kind::Conflict});
    }
  }

  std::stable_sort(plan.problems.begin(), plan.problems.end(),
                   [](const LineProblem& a, const LineProblem& b) { return a.line < b.line; });
  if (plan.refused()) return plan;
  plan.added = static_cast<int>(added.size());
  plan.drawings = with_replacements(std::move(recorded), replacing);
  plan.drawings.insert(plan.drawings.end(), std::make_move_iterator(added.begin()),
                       std::make_move_iterator(added.end()));
  sort_by_date(plan.drawings);
  return plan;
}

}  // namespace quorvix
