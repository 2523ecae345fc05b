// The drawing database numbers.zyn on a data drive: a header line of the five
// setup values, then one line per drawing (date MMDDYY, six main numbers in the
// order typed, two bonus numbers, 0 when none). Every use is one sequential
// pass; any change but an append rewrites the whole file through tempfile.zyn.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/config.h"
#include "common/files/lineform.h"
#include "common/files/suite_dir.h"

namespace quorvix {

struct Drawing {
  std::string date;           // six digits, MMDDYY
  std::array<int, 6> main{};  // in the order typed
  int bonus1 = 0;
  int bonus2 = 0;
  friend bool operator==(const Drawing&, const Drawing&) = default;
};

inline constexpr std::string_view kDatabaseFile = "numbers.zyn";
inline constexpr std::string_view kTempFile = "tempfile.zyn";
inline constexpr std::string_view kSortScratchFile = "rnumbers.zyn";

// The lines of the file form, with CR LF.
std::string header_line(const GameSetup& header);
std::string drawing_line(const Drawing& drawing);

// Reads a database front to back: the header once, then drawings while not at end.
class DrawingReader {
 public:
  DrawingReader(std::string content, std::string source);
  // Throws FormatError when the content holds no header (it is empty, or its
  // first field is longer than a drive letter, as a drawing's date is) or the
  // header is cut short.
  GameSetup read_header();
  bool at_end() { return fields_.at_end(); }
  // Throws FormatError on a malformed or short record, or a date that is not
  // six digits.
  Drawing read_drawing();

 private:
  FieldReader fields_;
};

struct DrawingCount {
  int count = 0;
  std::optional<Drawing> last;  // the last drawing of the file, if any
};

// What a rewrite does with one drawing.
struct RewriteDecision {
  enum class Kind { Keep, Change, Drop };
  Kind kind = Kind::Keep;
  Drawing changed;  // written instead of the drawing when kind is Change
  static RewriteDecision keep() { return {}; }
  static RewriteDecision drop() { return {Kind::Drop, {}}; }
  static RewriteDecision change(Drawing drawing) { return {Kind::Change, std::move(drawing)}; }
};

class DrawingDatabase {
 public:
  // The database on the drive a letter names (A, then B, then C, else A).
  DrawingDatabase(const SuiteDir& suite, std::string_view drive_letter);

  const std::filesystem::path& path() const { return path_; }
  const std::filesystem::path& temp_path() const { return temp_path_; }

  // A reader over the whole file. Finishes an interrupted rewrite first (a
  // tempfile.zyn without numbers.zyn becomes the database). Throws
  // DriveNotReady, FileNotFound or FileError.
  DrawingReader open() const;
  // Header once, then every drawing: the count and the last drawing read.
  DrawingCount count() const;
  // The header and every drawing, in file order.
  std::vector<Drawing> read_all(GameSetup* header = nullptr) const;

  // Appends one drawing line and flushes it to disk.
  void append(const Drawing& drawing) const;

  // One pass over the database: a fresh header from `header`, then each
  // drawing kept, changed or dropped as `decide` says (it may run a dialogue;
  // if it throws, the database is left as it was and no temporary file is
  // left). The new content is written whole to the temporary file, flushed and
  // renamed atomically over numbers.zyn.
  void rewrite(const GameSetup& header,
               const std::function<RewriteDecision(const Drawing&)>& decide) const;
  // Replaces the database by a header and the given drawings, atomically.
  void write_all(const GameSetup& header, const std::vector<Drawing>& drawings) const;
  // A new database holding only its header line, with recorded drawings 0.
  void create(const GameSetup& header) const;

 private:
  void require_drive() const;

  const SuiteDir& suite_;
  std::string letter_;
  std::filesystem::path path_;
  std::filesystem::path temp_path_;
};

}  // namespace quorvix
