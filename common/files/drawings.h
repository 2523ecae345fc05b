// The drawing database numbers.zyn on a data drive: a header line of the five
// setup values, then one line per drawing (date MMDDYY, six main numbers in the
// order typed, two bonus numbers, 0 when none). Every use is one sequential
// pass; any change but an append rewrites the whole file through its
// temporary file numbers.zyn.tmp (replace_file, common/files/textfile.h).
//
// Reading checks every drawing: a date of six digits whose month is 01 to 12
// and whose day is 01 to 31 (a stored date, common/game/calendar.h: the
// suite's old home stored 31 February, and such a date is read and kept as it
// stands), whole numbers, main numbers 1 to N and bonus numbers 0 to N. A
// damaged database is a FormatError "a/numbers.zyn, line L: reason", never
// figures made of garbage.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/config.h"
#include "common/files/drive_letter.h"
#include "common/files/file_error.h"
#include "common/files/lineform.h"
#include "common/files/suite_dir.h"
#include "common/files/suite_files.h"

namespace quorvix {

struct Drawing {
  std::string date;           // six digits, MMDDYY
  std::array<int, 6> main{};  // in the order typed
  int bonus1 = 0;
  int bonus2 = 0;
  friend bool operator==(const Drawing&, const Drawing&) = default;
};

// The lines of the file form, with CR LF.
std::string header_line(const GameSetup& header);
std::string drawing_line(const Drawing& drawing);

// Reads a database front to back: the header once, then drawings while not at end.
class DrawingReader {
 public:
  // `highest` is the game's highest number N, for the checks of every
  // drawing; a value below 29 (a game not set up, or none given) checks
  // against 70, the highest any game has.
  explicit DrawingReader(FieldReader fields, int highest = 0);
  DrawingReader(std::string content, std::string source, int highest = 0);
  // Throws FormatError when the content holds no header (it is empty, or its
  // first field is longer than a drive letter, as a drawing's date is) or the
  // header is cut short. The header's values are as they stand, unchecked:
  // no program takes a value from it.
  GameSetup read_header();
  bool at_end() { return fields_.at_end(); }
  // Throws FormatError, naming the drawing's line, on a record cut short (the
  // next line's field is taken for it), a line with more fields than a
  // drawing, a date that is not six digits or not a stored date, a number
  // that is not whole, a main number outside 1 to N or a bonus number outside
  // 0 to N.
  Drawing read_drawing();
  // As read_drawing(), but a record whose main number 1 is 0 (the mark of a
  // drawing an older version of the suite blanked out) is read whole and
  // returned as nullopt: its other fields need only be whole numbers. Any
  // other record is checked as read_drawing() checks it.
  std::optional<Drawing> read_drawing_unless_blanked();

 private:
  // Checks the date of a drawing whose date field began on `date_line`.
  void check_date(const std::string& date, int date_line) const;
  // The next number of a drawing: `position` 1-6 main, 7-8 bonus, checked
  // against its range unless `checked` is false.
  int read_number(int date_line, int position, bool checked = true);
  int checked_number(int value, int date_line, int position) const;
  void finish_record();
  void refuse_if_cut_short(int date_line, int position) const;

  FieldReader fields_;
  int highest_;
  // The line of the last field of the header or of the drawing read last.
  int record_end_line_ = 0;
  bool header_last_ = true;  // no drawing read since the header
};

// The header and the drawings of a database, in file order.
struct DrawingFile {
  GameSetup header;
  std::vector<Drawing> drawings;
};

struct DrawingCount {
  int count = 0;
  std::optional<Drawing> last;  // the last drawing of the file, if any
  // The largest number any drawing holds, bonus numbers included (0 when
  // there is none): a game of fewer numbers cannot read the file.
  int largest = 0;
};

// Which drawings of the file a pass returns, in file order.
struct DrawingWindow {
  // Read exactly this many drawings after the header and stop (what follows
  // is not read); a file holding fewer is a ShortDatabase. Unset: every
  // drawing to the end of the file.
  std::optional<int> records;
  // Of the drawings read, only the last this many (all of them when fewer
  // were read). Unset: all of them.
  std::optional<int> latest;
  // With `records`: the file must hold exactly that many drawings; one more
  // after them is a LongDatabase.
  bool exact = false;
};

// A database holding fewer drawings than its caller must read (the recorded
// drawings of its setup, which the main menu's recount mends).
struct ShortDatabase : FormatError {
  ShortDatabase(const std::string& source, int held_drawings, int wanted_drawings);
  int held;    // the drawings the file holds
  int wanted;  // the drawings the caller asked for
};

// A database holding more drawings than the recorded drawings of its setup:
// the count is out of date (the main menu's recount mends it), and a chart
// that places the drawings by the count cannot place them.
struct LongDatabase : FormatError {
  LongDatabase(const std::string& source, int wanted_drawings);
  int wanted;  // the drawings the caller asked for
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
  // The database on a drive; `highest` as for DrawingReader.
  DrawingDatabase(const SuiteDir& suite, const DriveLetter& drive, int highest = 0);
  // The database of a game: its drive letter, checked against its highest number.
  DrawingDatabase(const SuiteDir& suite, const GameSetup& game);

  const std::filesystem::path& path() const { return path_; }
  // The temporary file of the suite's own rewrites: numbers.zyn.tmp.
  const std::filesystem::path& temp_path() const { return temp_path_; }
  // The temporary file the suite's old home, and this suite's earlier
  // versions, rewrote the database through: tempfile.zyn.
  const std::filesystem::path& old_temp_path() const { return old_temp_path_; }
  // The name messages give the file: as it lies in the suite directory, "a/numbers.zyn".
  const std::string& name() const { return name_; }

  // Every read below throws DriveNotReady, FileNotFound, FileError, or
  // FormatError for a damaged database.
  //
  // A reader over the whole file. Finishes an interrupted rewrite first
  // (finish_interrupted_write).
  DrawingReader open() const;
  // Header once, then every drawing: the count, the last drawing read and
  // the largest number held.
  DrawingCount count() const;
  // The header and every drawing, in file order.
  DrawingFile read_all() const;
  // The drawings of a window, in one pass; only the drawings returned are
  // held, so latest(20) of 100,000 drawings holds 20.
  std::vector<Drawing> read(const DrawingWindow& window) const;
  // The first `n` drawings: exactly n are read (ShortDatabase when fewer are there).
  std::vector<Drawing> first(int n) const { return read({.records = n, .latest = std::nullopt}); }
  // The last `n` drawings of the file (all of them when it holds fewer).
  std::vector<Drawing> latest(int n) const { return read({.records = std::nullopt, .latest = n}); }
  // The last `n` of a file that holds exactly `records` drawings
  // (ShortDatabase when it holds fewer, LongDatabase when more).
  std::vector<Drawing> latest_of_exactly(int records, int n) const {
    return read({.records = records, .latest = n, .exact = true});
  }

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
  // The same, telling `progress` the drawings put in the new file so far
  // after each one (for a progress figure), before the file is written.
  void write_all(const GameSetup& header, const std::vector<Drawing>& drawings,
                 const std::function<void(std::size_t written)>& progress) const;
  // A new database holding only its header line, with recorded drawings 0.
  void create(const GameSetup& header) const;
  // Finishes what a write cut short (by a kill, a crash, a power cut) left on
  // the drive, before the database is read or written:
  // - numbers.zyn.tmp, the suite's own temporary file, is always removed: the
  //   suite never removes the database before its rename, so the database (or
  //   its absence, for a first write) is as it was before the write;
  // - tempfile.zyn beside numbers.zyn is removed (numbers.zyn is whole);
  // - tempfile.zyn without numbers.zyn is what the old home leaves between
  //   deleting the database and renaming its rewrite: it becomes the database
  //   when it holds a whole one (its header, then drawings that pass every
  //   check, ending with a complete line), and is removed when it does not (a
  //   first write of an earlier version of this suite, cut short).
  // Throws DriveNotReady, and FileError when tempfile.zyn cannot be read,
  // renamed or removed; a numbers.zyn.tmp that cannot be removed is left
  // (it is never read as the database).
  void finish_interrupted_write() const;
  // Whether the database holds any drawing: false when it is missing, its
  // drive is not ready or it holds nothing after its header; true as well
  // when it cannot be read or its header is damaged (what it holds cannot be
  // told). Finishes an interrupted rewrite first, as every read does.
  bool holds_drawings() const;
  // Removes the sort's scratch file rnumbers.zyn that an older version of the
  // suite may have left on the drive (only a regular file or a link is
  // removed). Nothing reads it: a file that cannot be removed is left as it is.
  void remove_sort_scratch() const;

 private:
  const SuiteDir& suite_;
  DriveLetter letter_;
  int highest_;
  std::filesystem::path path_;
  std::filesystem::path temp_path_;
  std::filesystem::path old_temp_path_;
  std::string name_;
};

}  // namespace quorvix
