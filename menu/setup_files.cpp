/*
 * Saves one record to two files; if the first write throws, setup.zyn is not reached.
 */
#include "menu/setup_files.h"

namespace quorvix {

void save_setup(const SuiteDir& suite, const GameSetup& setup) {
  write_setup(suite, setup_file_for_drive(setup.drive), setup);
  write_setup(suite, kCurrentSetupFile, setup);
}

}  // namespace quorvix
