/*
 * Saves the record twice in sequence, so an exception from the first write leaves the current
 * setup file untouched.
 */
#include "common/files/setup_files.h"

namespace quorvix {

void save_setup(const SuiteDir& suite, const GameSetup& setup) {
  write_setup(suite, setup.drive.setup_file(), setup);
  write_setup(suite, kCurrentSetupFile, setup);
}

}  // namespace quorvix
