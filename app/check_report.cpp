/*
 * Turns a checked bet into the text or CSV that the command prints, building each report as one
 * string and doing no output itself. The per-drawing reports work out the hits of each game as
 * they go, whereas the history reports only lay out counts and dates already gathered in a record.
 * In the summaries and history tables, hit classes follow the order of kHitClasses, and those the
 * game cannot have are left out, so a game without a bonus number shows no bonus class.
 */
#include "app/check_report.h"

#include "common/game/drawing_text.h"
#include "common/history/history_csv.h"
#include "common/text/numtext.h"

namespace quorvix {
namespace {

// The separator depends on whether any text exists yet, so an empty list gives an empty string and
// no list ends in a space.
std::string numbers_text(std::span<const int> numbers) {
  std::string text;
  for (int number : numbers) text += (text.empty() ? "" : " ") + two_digits(number);
  return text;
}

// Text already as wide as the column is returned uncut, so a large count shifts its line rather
// than losing digits. The comparison also protects the unsigned subtraction from wrapping round.
// "12" at width 10 gets eight spaces in front.
std::string padded_left(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string padded_right(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string bet_line(const ShownBet& shown) {
  const CheckedBet& bet = shown.bet;
  return shown.name + ": system " + std::string(1, bet.system().letter) + " (" +
         std::to_string(bet.system().size) + " numbers, " + std::to_string(bet.system().games) +
         " games): " + numbers_text(bet.bet.numbers) + "\n";
}

std::string drawing_line(const CheckedDrawing& checked, BonusPositions bonus) {
  const Drawing& drawing = checked.drawing;
  std::string line = checked.recorded ? "drawing of " + iso_date_of(drawing.date) : "drawing typed";
  line += ": " + numbers_text(drawing.main);
  if (bonus.first) line += "  bonus " + two_digits(drawing.bonus1);
  // The second number has no label of its own and reads on from the first, as in "bonus 07 12".
  if (bonus.second) line += " " + two_digits(drawing.bonus2);
  return line + "\n";
}

// "6 hits 0, 5+B 0, 5 hits 1, 4 hits 3, 3 hits 12 (of 28)".
std::string summary_line(const HitSummary& summary, BonusPositions bonus, std::size_t games) {
  std::string line = "winning games:";
  const char* separator = " ";
  for (HitClass hit_class : kHitClasses) {
    if (!game_has_class(hit_class, bonus)) continue;
    const std::string name(hit_class_name(hit_class));
    // The bonus class is printed by name alone; the others need the word "hits" after their
    // number.
    line += separator + (hit_class == HitClass::FiveAndBonus ? name : name + " hits") + " " +
            std::to_string(summary.of(hit_class));
    separator = ", ";
  }
  return line + " (of " + std::to_string(games) + ")\n";
}

std::string game_line(int game, const GameNumbers& numbers, GameHits hits) {
  return "GAME" + picture_text("###", static_cast<float>(game)) + ": " + numbers_text(numbers) +
         "  " + hits_text(hits) + "\n";
}

// The date of a drawing won in, or "" for none.
std::string latest_date(const ClassRecord& record, std::size_t i) {
  // The bound matters to record_csv, which asks for a fixed number of dates even when the bet won
  // in fewer drawings.
  return i < record.latest.size() ? iso_date_of(record.latest[i]) : "";
}

}  // namespace

std::string check_text(const ShownBet& bet, std::span<const CheckedDrawing> drawings,
                       BonusPositions bonus) {
  std::string text = bet_line(bet);
  for (const CheckedDrawing& checked : drawings) {
    // The newline comes before each drawing, so an empty line also separates the bet's line from
    // the first one.
    text += "\n" + drawing_line(checked, bonus);
    // Numbering restarts at 1 for each drawing, so a game keeps the same number throughout the
    // report.
    int game = 0;
    for (const GameNumbers& numbers : bet.games) {
      text += game_line(++game, numbers, game_hits(numbers, checked.drawing, bonus));
    }
    text +=
        summary_line(summarise_hits(bet.games, checked.drawing, bonus), bonus, bet.games.size());
  }
  return text;
}

std::string check_csv(const ShownBet& bet, std::span<const CheckedDrawing> drawings,
                      BonusPositions bonus) {
  // The six number columns rely on GameNumbers holding six numbers, since the loop below writes
  // one cell for each. Two drawings and 28 games give this header and 56 rows.
  std::string text = "date,game,n1,n2,n3,n4,n5,n6,hits,bonus,class\n";
  for (const CheckedDrawing& checked : drawings) {
    const std::string date = checked.recorded ? iso_date_of(checked.drawing.date) : "";
    int game = 0;
    for (const GameNumbers& numbers : bet.games) {
      const GameHits hits = game_hits(numbers, checked.drawing, bonus);
      text += date + "," + std::to_string(++game);
      for (int number : numbers) text += "," + std::to_string(number);
      text += "," + std::to_string(hits.hits) + "," + (hits.bonus ? "1" : "0") + ",";
      // Without a hit class nothing is added after the last comma, which leaves an empty final
      // cell and keeps the column count constant.
      if (const std::optional<HitClass> won = hit_class(hits)) text += hit_class_name(*won);
      text += "\n";
    }
  }
  return text;
}

std::string record_text(const ShownBet& bet, const BetRecord& record, const RecordSpan& span,
                        BonusPositions bonus) {
  std::string text = bet_line(bet);
  const std::size_t count = span.drawings.size();
  text += "checked against " + std::string(span.latest_only ? "the latest " : "") +
          std::to_string(count) + (count == 1 ? " drawing" : " drawings") + " of drive " +
          span.drive.upper();
  // front() and back() must not be called on an empty span, so the date range is added only when
  // there are drawings. It is a true range only if the caller passes them in time order.
  if (count > 0) {
    text += ", " + iso_date_of(span.drawings.front().date) + " to " +
            iso_date_of(span.drawings.back().date);
  }
  text += "\n\nhits  drawings      games  latest drawings won\n";
  for (HitClass hit_class : kHitClasses) {
    if (!game_has_class(hit_class, bonus)) continue;
    const ClassRecord& of_class = record.of(hit_class);
    // The widths 4, 10 and 11 match the heading: "hits", then "drawings" with two spaces before
    // it, then "games" with six. Change the heading and these numbers together.
    std::string line = padded_right(std::string(hit_class_name(hit_class)), 4) +
                       padded_left(std::to_string(of_class.drawings), 10) +
                       padded_left(std::to_string(of_class.games), 11);
    for (std::size_t i = 0; i < of_class.latest.size(); ++i) {
      line += (i == 0 ? "  " : " ") + latest_date(of_class, i);
    }
    text += line + "\n";
  }
  return text;
}

std::string record_csv(const BetRecord& record, BonusPositions bonus) {
  std::string text = "hits,drawings,games";
  for (std::size_t i = 1; i <= kLatestDatesKept; ++i) text += ",latest_" + std::to_string(i);
  text += "\n";
  for (HitClass hit_class : kHitClasses) {
    if (!game_has_class(hit_class, bonus)) continue;
    const ClassRecord& of_class = record.of(hit_class);
    text += std::string(hit_class_name(hit_class)) + "," + std::to_string(of_class.drawings) + "," +
            std::to_string(of_class.games);
    // Rows run to the same limit as the header loop, whatever the number of wins. With three dates
    // kept and one win, the row ends in two empty cells.
    for (std::size_t i = 0; i < kLatestDatesKept; ++i) text += "," + latest_date(of_class, i);
    text += "\n";
  }
  return text;
}

}  // namespace quorvix
