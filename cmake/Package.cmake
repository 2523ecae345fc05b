# The Debian package (`make package`): the install of cmake/Install.cmake
# below /usr, the program stripped, its runtime dependencies found by
# dpkg-shlibdeps from the libraries the program links (the C and C++
# runtime and ncurses; nothing of the build).
#
#   cpack --config <build>/CPackConfig.cmake -B <folder>
#
# writes <folder>/quorvix_<version>_<architecture>.deb.

# The release is the one the program names (zynmenu --version).
file(STRINGS ${PROJECT_SOURCE_DIR}/common/text/brand.h QUORVIX_VERSION_LINE
     REGEX "kProductVersion = \"[^\"]+\"")
string(REGEX MATCH "\"([^\"]+)\"" QUORVIX_VERSION_LINE "${QUORVIX_VERSION_LINE}")
if(NOT CMAKE_MATCH_1)
  message(FATAL_ERROR "no kProductVersion in common/text/brand.h")
endif()
set(CPACK_PACKAGE_VERSION ${CMAKE_MATCH_1})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvix)
set(CPACK_PACKAGE_VENDOR "Kestrava, Inc.")
set(CPACK_PACKAGE_CONTACT "Quorvix maintainers <quorvix@kestrava.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lottery tracking and wheeling suite for PICK-6 games")
# The package's long description (the summary above is its first line).
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvix records the winning numbers of a PICK-6 lottery (six numbers drawn
from 1 to N, N from 29 to 70, with up to two bonus numbers), studies them
through statistics and printed charts, picks numbers five ways, spreads them
over twenty wheeling systems, saves and checks bets, and searches the
history for past winners, at an 80 x 25 text terminal. Drawing histories
in CSV are imported and exported with zynmenu import and zynmenu export.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)

include(CPack)
