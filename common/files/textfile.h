// Whole-file reads, appends and crash-safe replacement. Every rewrite of a file
// of the suite goes through a temporary file in the same folder, flushed to
// disk and renamed over the old name, so a crash at any moment leaves either
// the old or the new file whole.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvix {

// The whole content. Throws FileNotFound when the file is missing, FileError
// when it cannot be read.
std::string read_file(const std::filesystem::path& path);

// Writes `content` to `temp` (first removing any leftover), flushes it, renames
// it over `target` and flushes the folder. On failure the temporary file is
// removed, `target` is unchanged, and FileError is thrown.
void replace_file(const std::filesystem::path& target, std::string_view content,
                  const std::filesystem::path& temp);
// replace_file through the default temporary name (temp_path_for).
void replace_file(const std::filesystem::path& target, std::string_view content);

// The temporary name used when a file has no temporary name of its own:
// "setup.zyn" -> "setup.zyn.tmp" in the same folder.
std::filesystem::path temp_path_for(const std::filesystem::path& target);

// Appends `content` to the file (created when absent) and flushes it to disk
// before returning. Throws FileError on failure.
void append_file(const std::filesystem::path& path, std::string_view content);

// Finishes what an interrupted replacement left: a temporary file without its
// target becomes the target; a temporary file beside its target is removed.
void recover_interrupted_replace(const std::filesystem::path& target,
                                 const std::filesystem::path& temp);

}  // namespace quorvix
