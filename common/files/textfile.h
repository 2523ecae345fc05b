// Whole-file reads, appends and crash-safe replacement. Every rewrite of a file
// of the suite goes through a temporary file in the same folder, flushed to
// disk and renamed over the old name, so a crash at any moment leaves either
// the old or the new file whole.
//
// The files are the user's: only regular files are read or written (a FIFO or
// a device named like a suite file is refused at once, never waited on); a
// rewrite keeps the file's permission bits, rewrites the target of a symbolic
// link (the link stays a link), and refuses a file the user may not write.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace quorvix {

// Reads a file front to back: each call puts up to `size` bytes into `into`
// and returns how many; 0 at the end. Throws FileError on a read error.
using PieceReader = std::function<std::size_t(char* into, std::size_t size)>;

// Opens a regular file for reading in pieces. Throws FileNotFound when the
// file is missing, FileError when it is not a regular file or cannot be opened.
PieceReader open_for_reading(const std::filesystem::path& path);

// The whole content, with the errors of open_for_reading.
std::string read_file(const std::filesystem::path& path);

// Writes `content` to `temp` (first removing any leftover), flushes it, renames
// it over `target` and flushes the folder. When `target` is a symbolic link,
// the file it leads to is rewritten, through a temporary file of the same name
// as `temp` beside it. The new file has the permission bits of the old one.
// Throws FileError, with `target` unchanged and no temporary file left, when
// the target is not a regular file, may not be written by the user (it is
// read-only: no write permission for anyone, respected even by root; or the
// system refuses the user), or the write fails.
//
// The target is never removed first: a temporary file found without its
// target is a first write that never reached its rename, and one found beside
// it a replacement that never did. Either way the target is as it was before
// the write, and the temporary file is removed (remove_unfinished_replace).
void replace_file(const std::filesystem::path& target, std::string_view content,
                  const std::filesystem::path& temp);
// replace_file through the default temporary name (temp_path_for).
void replace_file(const std::filesystem::path& target, std::string_view content);

// The steps of a replacement, for a test that cuts one short as a kill would.
enum class ReplaceStep {
  TempCreated,  // the temporary file exists, empty
  Written,      // one more byte of the content is in it
  Flushed,      // the whole content is on disk, the file closed
  Renamed,      // the temporary file is the target
  Done,         // the folder is flushed too
};
// Told of each step as it is done, with the bytes of the content written so
// far. A test stops the replacement at a step by throwing from it: the files
// are then left as a kill at that moment leaves them (nothing is cleaned up).
using ReplaceProbe = std::function<void(ReplaceStep step, std::size_t written)>;
// replace_file with a probe: the content is written a byte at a time, so that
// it can be cut after any byte.
void replace_file(const std::filesystem::path& target, std::string_view content,
                  const std::filesystem::path& temp, const ReplaceProbe& probe);

// The temporary name of the suite's own replacements: "setup.zyn" ->
// "setup.zyn.tmp" in the same folder.
std::filesystem::path temp_path_for(const std::filesystem::path& target);

// Appends `content` to the file (created when absent) and flushes it to disk
// before returning. Throws FileError on failure, and, writing nothing, when
// the file is not a regular file or may not be written (as replace_file).
void append_file(const std::filesystem::path& path, std::string_view content);

// Removes the temporary file a replace_file of `target` through `temp` left
// when it was cut short (with or without its target: see replace_file). For
// a target that is a symbolic link, the temporary file beside the file it
// leads to is meant, as replace_file puts it there. Only a regular file is
// removed. Returns false when one is there and cannot be removed (it is left;
// it is never read as the target). Throws FileError when the link cannot be
// followed.
bool remove_unfinished_replace(const std::filesystem::path& target,
                               const std::filesystem::path& temp);

// Finishes what an interrupted replacement by another program left, one that
// deleted its target before renaming its temporary file into place: a
// temporary file beside its target is removed (the target is whole); one
// without its target becomes the target when `whole` says it holds a whole
// file, and is removed otherwise (a write that never finished). Links as for
// remove_unfinished_replace. Throws FileError when a file cannot be read,
// renamed or removed.
void recover_interrupted_replace(const std::filesystem::path& target,
                                 const std::filesystem::path& temp,
                                 const std::function<bool(const std::filesystem::path&)>& whole);

}  // namespace quorvix
