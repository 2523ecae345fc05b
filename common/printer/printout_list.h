// The printouts folder as the user looks through it: the printouts it holds,
// newest first, and the one a name given on the command line stands for.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "common/printer/printout_names.h"

namespace quorvix {

struct Printout {
  std::filesystem::path path;
  PrintoutName name;
  std::uintmax_t size = 0;  // bytes
};

// The regular files of `folder` named as the suite names printouts, newest
// first: by the time their job began, then by their number (a later job of
// the same second has the higher one). Other entries are left out; a folder
// that is missing holds none. Throws FileError when the folder cannot be read.
std::vector<Printout> list_printouts(const std::filesystem::path& folder);

// The file of `folder` that `given` names: a name of the folder
// ("20261222-153012-spot-trend.txt"); that name after the folder's own, as
// the screens and the listing show it ("printouts/20261222-...", which so
// works from any working directory); or a path to a file that lies in the
// folder. Throws FileError, naming what was given and why, when that is no
// regular file of the folder.
std::filesystem::path printout_named(const std::filesystem::path& folder, std::string_view given);

}  // namespace quorvix
