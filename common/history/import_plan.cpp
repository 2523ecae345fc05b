#include "common/history/import_plan.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>

#include "common/game/drawing_order.h"
#include "common/history/history_csv.h"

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

// Six digits MMDDYY as a number, for a compact index of the recorded
// drawings (a stored date is six digits; the value orders nothing).
std::uint32_t date_number(std::string_view mmddyy) {
  std::uint32_t value = 0;
  for (char c : mmddyy) value = value * 10 + static_cast<std::uint32_t>(c - '0');
  return value;
}

// The recorded drawings of each date, found by binary search: a million of
// them cost 8 bytes each.
class RecordedIndex {
 public:
  explicit RecordedIndex(const std::vector<Drawing>& recorded) {
    entries_.reserve(recorded.size());
    for (std::size_t i = 0; i < recorded.size(); ++i) {
      entries_.push_back({date_number(recorded[i].date), static_cast<std::uint32_t>(i)});
    }
    std::sort(entries_.begin(), entries_.end());
  }

  // The indexes of the drawings recorded for `date`, in file order.
  std::span<const std::pair<std::uint32_t, std::uint32_t>> of_date(const std::string& date) const {
    const std::uint32_t key = date_number(date);
    const auto first = std::lower_bound(entries_.begin(), entries_.end(), std::pair{key, 0u});
    const auto last =
        std::upper_bound(entries_.begin(), entries_.end(), std::pair{key, std::uint32_t(-1)});
    return {first, last};
  }

 private:
  std::vector<std::pair<std::uint32_t, std::uint32_t>> entries_;  // date, index
};

// The recorded drawings with the drawings of each replaced date changed to
// the history's: the first drawing of the date takes their place, the others
// of that date leave.
std::vector<Drawing> with_replacements(
    std::vector<Drawing> recorded,
    const std::unordered_map<std::string, std::vector<Drawing>>& replacing) {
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
      result.insert(result.end(), replacement->second.begin(), replacement->second.end());
    }
  }
  return result;
}

}  // namespace

DatabaseTooLarge::DatabaseTooLarge(std::size_t drawings, std::size_t most)
    : std::runtime_error("the database would hold " + grouped_digits(drawings) +
                         " drawings, more than the " + grouped_digits(most) +
                         " one import may leave in it") {}

bool same_drawing(const Drawing& a, const Drawing& b, BonusPositions bonus) {
  return a.date == b.date && sorted_main(a) == sorted_main(b) &&
         (!bonus.first || a.bonus1 == b.bonus1) && (!bonus.second || a.bonus2 == b.bonus2);
}

ImportPlan plan_import(HistoryTable history, const HistoryGame& game, std::vector<Drawing> recorded,
                       ImportRules rules, std::size_t most_drawings) {
  ImportPlan plan;
  plan.read = static_cast<int>(history.drawings.size());
  plan.rows = history.rows;
  plan.problems = std::move(history.problems);

  const RecordedIndex recorded_at(recorded);
  // The dates whose recorded drawings the history's replace, with all the
  // history's drawings of the date (in its order).
  std::unordered_map<std::string, std::vector<Drawing>> replacing;
  // The history's drawings of new dates, by their place in it (a drawing
  // is made of each only once it goes in the result).
  std::vector<std::uint32_t> added;

  for (std::uint32_t i = 0; i < history.drawings.size(); ++i) {
    const HistoryDrawing& row = history.drawings[i];
    Drawing drawing = row.drawing();
    const auto at = recorded_at.of_date(drawing.date);
    if (at.empty()) {
      added.push_back(i);
      continue;
    }
    const bool equal = std::any_of(at.begin(), at.end(), [&](const auto& entry) {
      return same_drawing(recorded[entry.second], drawing, game.bonus);
    });
    if (equal) {
      ++plan.skipped;
    } else if (rules.replace) {
      replacing.try_emplace(drawing.date);
      ++plan.replaced;
    } else {
      plan.problems.add({static_cast<int>(row.line),
                         "the date " + iso_date(row.date) + " is recorded with other numbers (" +
                             numbers_text(recorded[at.front().second], game.bonus) + ")",
                         LineProblem::Kind::Conflict});
    }
  }
  if (plan.refused()) return plan;
  if (!replacing.empty()) {
    for (const HistoryDrawing& row : history.drawings) {
      Drawing drawing = row.drawing();
      const auto replaced = replacing.find(drawing.date);
      if (replaced != replacing.end()) replaced->second.push_back(std::move(drawing));
    }
  }

  plan.added = static_cast<int>(added.size());
  plan.drawings = with_replacements(std::move(recorded), replacing);
  if (plan.drawings.size() + added.size() > most_drawings) {
    throw DatabaseTooLarge(plan.drawings.size() + added.size(), most_drawings);
  }
  plan.drawings.reserve(plan.drawings.size() + added.size());
  for (std::uint32_t i : added) plan.drawings.push_back(history.drawings[i].drawing());
  added = {};
  history.drawings = {};
  sort_by_date(plan.drawings);
  return plan;
}

}  // namespace quorvix
