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
void replace_file(const std::filesystem::path& target, std::string_view content,
                  const std::filesystem::path& temp);
// replace_file through the default temporary name (temp_path_for).
void replace_file(const std::filesystem::path& target, std::string_view content);

// The temporary name used when a file has no temporary name of its own:
// "setup.zyn" -> "setup.zyn.tmp" in the same folder.
std::filesystem::path temp_path_for(const std::filesystem::path& target);

// Appends `content` to the file (created when absent) and flushes it to disk
// before returning. Throws FileError on failure, and, writing nothing, when
// the file is not a regular file or may not be written (as replace_file).
void append_file(const std::filesystem::path& path, std::string_view content);

// Finishes what an interrupted replacement left: a temporary file without its
// target becomes the target; a temporary file beside its target is removed.
// For a target that is a symbolic link, the temporary file beside the file it
// leads to is meant, as replace_file puts it there.
void recover_interrupted_replace(const std::filesystem::path& target,
                                 const std::filesystem::path& temp);

}  // namespace quorvix
