#include "common/files/drawings.h"

#include <cctype>
#include <system_error>
#include <utility>

#include "common/files/file_error.h"
#include "common/files/textfile.h"

namespace quorvix {
namespace {

bool is_six_digits(std::string_view date) {
  if (date.size() != 6) return false;
  for (char c : date) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// The name messages use for a file on a drive: "b/numbers.zyn".
std::string drive_source(std::string_view letter, std::string_view name) {
  return std::string(1, drive_char(drive_of(letter))) + "/" + std::string(name);
}

std::string drawings_text(const GameSetup& header, const std::vector<Drawing>& drawings) {
  std::string content = header_line(header);
  for (const Drawing& drawing : drawings) content += drawing_line(drawing);
  return content;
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

DrawingReader::DrawingReader(std::string content, std::string source)
    : fields_(std::move(content), std::move(source)) {}

GameSetup DrawingReader::read_header() {
  if (fields_.at_end()) throw FormatError(fields_.source() + " has no header line");
  GameSetup header = read_setup_fields(fields_);
  // A header starts with a drive letter; a drawing starts with its six-digit date.
  if (header.drive.size() > 1) throw FormatError(fields_.source() + " has no header line");
  return header;
}

Drawing DrawingReader::read_drawing() {
  Drawing drawing;
  drawing.date = fields_.read_text();
  if (!is_six_digits(drawing.date)) {
    fields_.reject_field("the date " + shown_field(drawing.date) + " is not six digits");
  }
  for (int& number : drawing.main) number = fields_.read_integer();
  drawing.bonus1 = fields_.read_integer();
  drawing.bonus2 = fields_.read_integer();
  return drawing;
}

DrawingDatabase::DrawingDatabase(const SuiteDir& suite, std::string_view drive_letter)
    : suite_(suite),
      letter_(drive_letter),
      path_(suite.drive_file(drive_letter, kDatabaseFile)),
      temp_path_(suite.drive_file(drive_letter, kTempFile)) {}

void DrawingDatabase::require_drive() const {
  if (!suite_.drive_ready(letter_)) {
    char drive = static_cast<char>(std::toupper(drive_char(drive_of(letter_))));
    throw DriveNotReady(std::string("drive ") + drive +
                        " is not ready: " + suite_.drive_folder(letter_).string() + " is missing");
  }
}

DrawingReader DrawingDatabase::open() const {
  require_drive();
  recover_interrupted_replace(path_, temp_path_);
  return DrawingReader(read_file(path_), drive_source(letter_, kDatabaseFile));
}

DrawingCount DrawingDatabase::count() const {
  DrawingReader reader = open();
  reader.read_header();
  DrawingCount result;
  while (!reader.at_end()) {
    result.last = reader.read_drawing();
    ++result.count;
  }
  return result;
}

std::vector<Drawing> DrawingDatabase::read_all(GameSetup* header) const {
  DrawingReader reader = open();
  GameSetup read_header = reader.read_header();
  if (header != nullptr) *header = std::move(read_header);
  std::vector<Drawing> drawings;
  while (!reader.at_end()) drawings.push_back(reader.read_drawing());
  return drawings;
}

void DrawingDatabase::append(const Drawing& drawing) const {
  require_drive();
  recover_interrupted_replace(path_, temp_path_);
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
  require_drive();
  replace_file(path_, drawings_text(header, drawings), temp_path_);
}

void DrawingDatabase::create(const GameSetup& header) const {
  GameSetup fresh = header;
  fresh.drawings = 0;
  write_all(fresh, {});
}

}  // namespace quorvix
