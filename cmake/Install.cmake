# What `cmake --install` (`make install`) puts where, below the prefix, in the
# GNU directories:
#
#   bin/zynmenu                                  the program (stripped by
#                                                `--strip`, as make install does)
#   share/quorvix/data/                          the suite's data: the wheel files,
#                                                the first configuration files and
#                                                the drive folders a/ b/ c/
#   share/man/man1/zynmenu.1.gz                  the manual page
#   share/bash-completion/completions/zynmenu    the bash completion
#   share/doc/quorvix/manual.md, README.md       the reference manual, the README
#
# The program finds share/quorvix/data beside its bin/ folder, so the
# installed tree may be moved anywhere (app/data_folder.h).
include(GNUInstallDirs)

install(TARGETS zynmenu RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# .keep only keeps the empty drive folders in git; the folders are installed.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvix/data
        PATTERN .keep EXCLUDE)

# The manual page, compressed as Debian keeps manual pages (gzip -9n: no
# name or time stamp in it, so the same page gives the same file).
set(QUORVIX_MANUAL_PAGE ${PROJECT_BINARY_DIR}/zynmenu.1.gz)
add_custom_command(
  OUTPUT ${QUORVIX_MANUAL_PAGE}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/zynmenu.1 ${PROJECT_BINARY_DIR}/zynmenu.1
  COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/zynmenu.1
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/zynmenu.1
  COMMENT "Compressing the manual page"
  VERBATIM)
add_custom_target(quorvix_manual_page ALL DEPENDS ${QUORVIX_MANUAL_PAGE})
install(FILES ${QUORVIX_MANUAL_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${PROJECT_SOURCE_DIR}/completion/zynmenu.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME zynmenu)

install(FILES ${PROJECT_SOURCE_DIR}/docs/manual.md ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
