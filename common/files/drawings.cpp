#include "common/files/drawings.h"

#include <algorithm>
#include <climits>
#include <system_error>
#include <utility>

#include "common/files/textfile.h"
#include "common/game/calendar.h"

namespace quorvix {
namespace {

// Fields of a drawing record: the date, six main numbers, two bonus numbers.
constexpr int kDrawingFields = 9;
constexpr int kMainNumbers = 6;
// "MMDDYY", eight numbers of at most two digits, their commas and CR LF.
constexpr std::size_t kLongestDrawingLine = 8 + 8 * 3 + 2;

bool is_six_digits(std::string_view date) {
  return date.size() == 6 &&
         std::all_of(date.begin(), date.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string drawings_text(const GameSetup& header, const std::vector<Drawing>& drawings,
                          const std::function<void(std::size_t written)>& progress) {
  std::string content = header_line(header);
  // Room for every line at once: the text of a million drawings is never
  // copied to grow.
  content.reserve(content.size() + drawings.size() * kLongestDrawingLine);
  std::size_t written = 0;
  for (const Drawing& drawing : drawings) {
    content += drawing_line(drawing);
    if (progress) progress(++written);
  }
  return content;
}

// The last `keep` drawings added (all of them when `keep` is unset), held in
// a ring of that size.
class KeptDrawings {
 public:
  explicit KeptDrawings(std::optional<int> keep) : keep_(keep) {}

  void add(Drawing drawing) {
    if (keep_ && *keep_ <= 0) return;
    if (!keep_ || static_cast<int>(kept_.size()) < *keep_) {
      kept_.push_back(std::move(drawing));
      return;
    }
    kept_[next_] = std::move(drawing);
    next_ = (next_ + 1) % kept_.size();
  }

  // In the order they were added.
  std::vector<Drawing> take() {
    std::rotate(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(next_), kept_.end());
    return std::move(kept_);
  }

 private:
  std::optional<int> keep_;
  std::vector<Drawing> kept_;
  std::size_t next_ = 0;  // the oldest drawing once the ring is full
};

// Whether a file holds a whole database: a header, then drawings that pass
// every check (a drawing an older version blanked out included), the last
// line complete. A trailing end-of-file mark (Ctrl-Z) is not part of it.
bool holds_whole_database(const std::filesystem::path& file, std::string source, int highest) {
  std::string content = before_end_mark(read_file(file));
  if (content.empty() || content.back() != '\n') return false;
  try {
    DrawingReader reader(std::move(content), std::move(source), highest);
    reader.read_header();
    while (!reader.at_end()) reader.read_drawing_unless_blanked();
  } catch (const FormatError&) {
    return false;
  }
  return true;
}

}  // namespace

std::string header_line(const GameSetup& header) { return setup_line(header); }

std::string drawing_line(const Drawing& drawing) {
  LineWriter line;
  line.text(drawing.date);
  for (int number : drawing.main) line.integer(number);
  line.integer(drawing.bonus1).integer(drawing.bonus2);
  return line.finish();
}

DrawingReader::DrawingReader(FieldReader fields, int highest)
    : fields_(std::move(fields)),
      highest_(highest >= kFewestGameNumbers && highest <= kMostGameNumbers ? highest
                                                                            : kMostGameNumbers) {}

DrawingReader::DrawingReader(std::string content, std::string source, int highest)
    : DrawingReader(FieldReader(std::move(content), std::move(source)), highest) {}

GameSetup DrawingReader::read_header() {
  if (fields_.at_end()) throw FormatError(fields_.source() + " has no header line");
  GameSetup header = read_setup_fields(fields_);
  // A header starts with a drive letter; a drawing starts with its six-digit date.
  if (header.drive.text().size() > 1) throw FormatError(fields_.source() + " has no header line");
  record_end_line_ = fields_.field_line();
  header_last_ = true;
  return header;
}

Drawing DrawingReader::read_drawing() {
  Drawing drawing;
  drawing.date = fields_.read_text();
  const int date_line = fields_.field_line();
  check_date(drawing.date, date_line);
  for (int i = 0; i < kMainNumbers; ++i) drawing.main[i] = read_number(date_line, i + 1);
  drawing.bonus1 = read_number(date_line, kMainNumbers + 1);
  drawing.bonus2 = read_number(date_line, kMainNumbers + 2);
  finish_record();
  return drawing;
}

std::optional<Drawing> DrawingReader::read_drawing_unless_blanked() {
  Drawing drawing;
  drawing.date = fields_.read_text();
  const int date_line = fields_.field_line();
  int first = 0;
  try {
    first = read_number(date_line, 1, /*checked=*/false);
  } catch (const FormatError&) {
    // A damaged date is what the record is refused for, as read_drawing() does.
    check_date(drawing.date, date_line);
    throw;
  }
  if (first == 0) {
    for (int position = 2; position <= kDrawingFields - 1; ++position) {
      read_number(date_line, position, /*checked=*/false);
    }
    finish_record();
    return std::nullopt;
  }
  check_date(drawing.date, date_line);
  drawing.main[0] = checked_number(first, date_line, 1);
  for (int i = 1; i < kMainNumbers; ++i) drawing.main[i] = read_number(date_line, i + 1);
  drawing.bonus1 = read_number(date_line, kMainNumbers + 1);
  drawing.bonus2 = read_number(date_line, kMainNumbers + 2);
  finish_record();
  return drawing;
}

void DrawingReader::finish_record() {
  record_end_line_ = fields_.field_line();
  header_last_ = false;
}

void DrawingReader::check_date(const std::string& date, int date_line) const {
  const bool six_digits = is_six_digits(date);
  if (six_digits && is_stored_date(date)) return;
  // A date on the line of the record before: that line held a field too many.
  if (date_line == record_end_line_) {
    fields_.reject_line(date_line, header_last_
                                       ? "the header line holds more than its five fields"
                                       : "the line holds more than the nine fields of a drawing");
  }
  fields_.reject_line(date_line, "the date " + shown_field(date) +
                                     (six_digits ? " is not a date" : " is not six digits"));
}

// Number `position` of the drawing (1-6 main, 7-8 bonus) whose date is on
// `date_line`.
int DrawingReader::read_number(int date_line, int position, bool checked) {
  int value = 0;
  try {
    value = fields_.read_whole();
  } catch (const FormatError&) {
    refuse_if_cut_short(date_line, position);
    throw;
  }
  return checked ? checked_number(value, date_line, position) : value;
}

// The value read last, as number `position` of its drawing.
int DrawingReader::checked_number(int value, int date_line, int position) const {
  const bool bonus = position > kMainNumbers;
  const int lowest = bonus ? 0 : 1;
  if (value < lowest || value > highest_) {
    refuse_if_cut_short(date_line, position);
    fields_.reject_field(std::string(bonus ? "the bonus number " : "the number ") +
                         std::to_string(value) + " is outside " + std::to_string(lowest) + " to " +
                         std::to_string(highest_));
  }
  return value;
}

// A field that does not fit, on a later line than its drawing's date, is
// most likely the next record's: the drawing's own line was cut short.
void DrawingReader::refuse_if_cut_short(int date_line, int position) const {
  if (fields_.field_line() == date_line) return;
  fields_.reject_line(date_line, "the drawing ends after " + std::to_string(position) + " of its " +
                                     std::to_string(kDrawingFields) + " fields");
}

ShortDatabase::ShortDatabase(const std::string& source, int held_drawings, int wanted_drawings)
    : FormatError(source + " holds " + std::to_string(held_drawings) +
                  (held_drawings == 1 ? " drawing" : " drawings") + ", fewer than the " +
                  std::to_string(wanted_drawings) + " recorded in its game setup"),
      held(held_drawings),
      wanted(wanted_drawings) {}

LongDatabase::LongDatabase(const std::string& source, int wanted_drawings)
    : FormatError(source + " holds more drawings than the " + std::to_string(wanted_drawings) +
                  " recorded in its game setup: the count is out of date. Return to the main "
                  "menu, or start the suite anew, to have the database recounted"),
      wanted(wanted_drawings) {}

DrawingDatabase::DrawingDatabase(const SuiteDir& suite, const DriveLetter& drive, int highest)
    : suite_(suite),
      letter_(drive),
      highest_(highest),
      path_(suite.drive_file(drive, kDatabaseFile)),
      temp_path_(temp_path_for(path_)),
      old_temp_path_(suite.drive_file(drive, kOldTempFile)),
      name_(path_.lexically_relative(suite.root()).string()) {}

DrawingDatabase::DrawingDatabase(const SuiteDir& suite, const GameSetup& game)
    : DrawingDatabase(suite, game.drive, game.highest) {}

DrawingReader DrawingDatabase::open() const {
  finish_interrupted_write();
  return DrawingReader(FieldReader(open_for_reading(path_), name_), highest_);
}

void DrawingDatabase::finish_interrupted_write() const {
  suite_.require_drive(letter_);
  remove_unfinished_replace(path_, temp_path_);
  recover_interrupted_replace(path_, old_temp_path_, [this](const std::filesystem::path& file) {
    return holds_whole_database(file, file.lexically_relative(suite_.root()).string(), highest_);
  });
}

bool DrawingDatabase::holds_drawings() const {
  if (!suite_.drive_ready(letter_)) return false;
  try {
    DrawingReader reader = open();
    if (reader.at_end()) return false;
    reader.read_header();
    return !reader.at_end();
  } catch (const FileNotFound&) {
    return false;
  } catch (const FileError&) {
    return true;
  }
}

DrawingCount DrawingDatabase::count() const {
  DrawingReader reader = open();
  reader.read_header();
  DrawingCount result;
  while (!reader.at_end()) {
    result.last = reader.read_drawing();
    ++result.count;
    for (int number : result.last->main) result.largest = std::max(result.largest, number);
    result.largest = std::max({result.largest, result.last->bonus1, result.last->bonus2});
  }
  return result;
}

DrawingFile DrawingDatabase::read_all() const {
  DrawingReader reader = open();
  DrawingFile file{reader.read_header(), {}};
  while (!reader.at_end()) file.drawings.push_back(reader.read_drawing());
  return file;
}

std::vector<Drawing> DrawingDatabase::read(const DrawingWindow& window) const {
  DrawingReader reader = open();
  reader.read_header();
  const int wanted = window.records.value_or(INT_MAX);
  KeptDrawings kept(window.latest);
  int held = 0;
  for (; held < wanted && !reader.at_end(); ++held) kept.add(reader.read_drawing());
  if (window.records && held < *window.records) throw ShortDatabase(name_, held, *window.records);
  if (window.records && window.exact && !reader.at_end()) {
    throw LongDatabase(name_, *window.records);
  }
  return kept.take();
}

void DrawingDatabase::append(const Drawing& drawing) const {
  finish_interrupted_write();
  // Appending to a missing database would make a file without a header.
  std::error_code error;
  if (!std::filesystem::exists(path_, error)) {
    throw FileNotFound(path_.string() + ": cannot be appended to (the database is missing)");
  }
  append_file(path_, drawing_line(drawing));
}

void DrawingDatabase::rewrite(const GameSetup& header,
                              const std::function<RewriteDecision(const Drawing&)>& decide) const {
  DrawingReader reader = open();
  reader.read_header();
  // The new file is built in memory during the pass and only then written, so
  // a pass that `decide` abandons leaves nothing behind.
  std::string content = header_line(header);
  while (!reader.at_end()) {
    Drawing drawing = reader.read_drawing();
    RewriteDecision decision = decide(drawing);
    switch (decision.kind) {
      case RewriteDecision::Kind::Keep:
        content += drawing_line(drawing);
        break;
      case RewriteDecision::Kind::Change:
        content += drawing_line(decision.changed);
        break;
      case RewriteDecision::Kind::Drop:
        break;
    }
  }
  replace_file(path_, content, temp_path_);
}

void DrawingDatabase::write_all(const GameSetup& header,
                                const std::vector<Drawing>& drawings) const {
  write_all(header, drawings, {});
}

void DrawingDatabase::write_all(const GameSetup& header, const std::vector<Drawing>& drawings,
                                const std::function<void(std::size_t written)>& progress) const {
  finish_interrupted_write();
  replace_file(path_, drawings_text(header, drawings, progress), temp_path_);
}

void DrawingDatabase::create(const GameSetup& header) const {
  GameSetup fresh = header;
  fresh.drawings = 0;
  write_all(fresh, {});
}

void DrawingDatabase::remove_sort_scratch() const {
  std::error_code error;
  const std::filesystem::path scratch = suite_.drive_file(letter_, kSortScratchFile);
  const std::filesystem::file_status status = std::filesystem::symlink_status(scratch, error);
  if (error) return;
  if (std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status)) {
    std::filesystem::remove(scratch, error);
  }
}

}  // namespace quorvix
