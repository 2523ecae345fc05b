# make uninstall: removes what `cmake --install` of a build tree writes below
# a prefix (below $DESTDIR when that is set), and nothing else.
#
#   cmake -DBUILD=<build tree> -DPREFIX=<prefix> -P cmake/Uninstall.cmake
#
# The install is made again into a scratch folder of the build tree, so the
# list of files is the one the install rules give today (cmake/Install.cmake)
# whatever was installed before; each of those files is removed from its
# place, then every folder of the suite's own (one named quorvix, and the
# folders below it) that is left empty. Shared folders (bin/, share/man/man1/
# and the like) stay.
cmake_minimum_required(VERSION 3.20)

get_filename_component(BUILD "${BUILD}" ABSOLUTE)
if(NOT EXISTS "${BUILD}/cmake_install.cmake")
  message(FATAL_ERROR "uninstall: give -DBUILD=<a configured build tree> (got \"${BUILD}\")")
endif()
if(NOT PREFIX OR NOT IS_ABSOLUTE "${PREFIX}")
  message(FATAL_ERROR "uninstall: give -DPREFIX=<an absolute prefix> (got \"${PREFIX}\")")
endif()

set(stage "${BUILD}/uninstall-stage")
file(REMOVE_RECURSE "${stage}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${stage} ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  OUTPUT_QUIET
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "uninstall: the list of installed files cannot be made (cmake --install failed)")
endif()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${stage}" "${stage}/*")
if(NOT files)
  message(FATAL_ERROR "uninstall: the install into ${stage} wrote no file")
endif()
foreach(file IN LISTS files)
  set(target "$ENV{DESTDIR}/${file}")
  if(EXISTS "${target}" OR IS_SYMLINK "${target}")
    file(REMOVE "${target}")
    message(STATUS "Removed: ${target}")
  endif()
endforeach()

# The suite's own folders, deepest first.
file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE "${stage}" "${stage}/*")
list(FILTER folders INCLUDE REGEX "(^|/)quorvix(/|$)")
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
  set(target "$ENV{DESTDIR}/${folder}")
  if(IS_DIRECTORY "${target}" AND NOT IS_SYMLINK "${target}")
    file(GLOB left LIST_DIRECTORIES true "${target}/*" "${target}/.*")
    if(NOT left)
      file(REMOVE_RECURSE "${target}")
      message(STATUS "Removed: ${target}/")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE "${stage}")
