// What every start of zynmenu (the suite, or a command of its command line)
// does to the suite directory once it holds the suite's lock, before anything
// reads it: finish what writes cut short by a kill left behind, then install
// the files the directory lacks.
#pragma once

#include <filesystem>

#include "common/files/suite_dir.h"

namespace quorvix {

// finish_interrupted_writes, then install_missing_files with one file
// withheld: the setup file of a drive whose database holds drawings. Put back
// as a game not set up, it would have the main menu advise the one choice
// that destroys them (create a new database); missing, the load names it and
// tells how to set the game again. Throws FileError as install_missing_files.
void prepare_suite_directory(const std::filesystem::path& installed_data, const SuiteDir& suite);

// The temporary files of every write the suite makes, as a kill leaves them,
// in the suite directory and on each drive that is ready:
// - a file named *.zyn.tmp (the temporary file of the suite's own rewrites,
//   beside the file it was to replace, or beside the file a link of that
//   name leads to) is removed: the suite never removes a file before its
//   rename, so the file it was to replace is as it was before the write;
// - the database's own clean-up, DrawingDatabase::finish_interrupted_write
//   (a tempfile.zyn the old home left is recovered when it holds a whole
//   database).
// What cannot be removed or recovered is left as it is: it is never read as
// the file it was to replace, and opening the database reports it.
void finish_interrupted_writes(const SuiteDir& suite);

}  // namespace quorvix
