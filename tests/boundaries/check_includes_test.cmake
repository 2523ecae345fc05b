# Proves check_includes.cmake catches each kind of broken boundary and passes a
# tree that keeps them: each case writes a small tree below WORK, runs the
# check on it and compares the outcome.
#
#   cmake -DWORK=<scratch folder> -P check_includes_test.cmake
cmake_minimum_required(VERSION 3.20)

if(NOT WORK)
  message(FATAL_ERROR "check_includes_test: give -DWORK=<scratch folder>")
endif()
set(check ${CMAKE_CURRENT_LIST_DIR}/check_includes.cmake)

# The files every case starts from: a tree that keeps every boundary.
set(clean_tree
    "common/console/terminal_backend.cpp|#include <ncursesw/curses.h>"
    "common/console/console.h|#include <string>"
    "common/ui/menu.cpp|#include \"common/console/console.h\""
    "menu/zynmenu.cpp|#include \"menu/palette.h\"\n#include \"common/ui/menu.h\"\n#include <vector>"
    "menu/palette.h|#pragma once"
    "bank/zynnew.cpp|#include \"zynnew.h\"\n#include <gtest/gtest.h>"
    "bank/zynnew.h|#pragma once"
    "charts/stat1/zynstat1.cpp|#include \"charts/stat1/bands.h\"\n#include \"bands.h\""
    "charts/stat1/bands.h|#pragma once"
    "charts/stat2/zynstat2.cpp|#include \"common/files/drawings.h\""
    "app/programs.cpp|#include \"menu/zynmenu.h\"\n#include \"bank/zynnew.h\"\n#include \"charts/stat1/zynstat1.h\""
    "tests/scenario/zynnew_test.cpp|#include \"bank/zynnew.h\"\n#include \"menu/palette.h\"")

# Each case: name | file added to the clean tree | its text | the text the
# failure names ("" when the tree must pass).
set(cases
    "clean tree passes|common/ui/box.cpp|#include \"common/ui/box.h\"|"
    "a program includes another program|menu/main_menu.cpp|#include \"bank/zynnew.h\"|menu/main_menu.cpp:1"
    "a program includes a folder not built yet|bank/add.cpp|#include <wheel/zynwheel.h>|bank/add.cpp:1"
    "a chart includes another chart|charts/stat1/table.cpp|#include \"charts/stat2/zynstat2.h\"|charts/stat1/table.cpp:1"
    "a chart reaches another chart by a relative path|charts/stat1/rel.cpp|// two steps up\n  #  include \"../stat2/zynstat2.cpp\"|charts/stat1/rel.cpp:2"
    "a chart includes a header left in charts/|charts/stat2/shared.cpp|#include \"charts/bands.h\"|charts/stat2/shared.cpp:1"
    "common includes a program|common/files/setup.cpp|#include <vector>\n#include \"menu/palette.h\"|common/files/setup.cpp:2"
    "common includes the program table|common/suite/table.cpp|#include \"app/programs.h\"|common/suite/table.cpp:1"
    "a program includes the program table|wheel/zynwheel.cpp|#include \"app/programs.h\"|wheel/zynwheel.cpp:1"
    "a program includes curses|bank/screen.cpp|#include <curses.h>|bank/screen.cpp:1"
    "common beside the backend includes curses|common/console/screen.cpp|#include <ncurses.h>|common/console/screen.cpp:1"
    "a test includes curses|tests/unit/probe.cpp|#include <ncursesw/ncurses.h>|tests/unit/probe.cpp:1"
    "a commented include is no include|menu/notes.cpp|// #include \"bank/zynnew.h\"|")

set(failures "")
set(index 0)
foreach(case IN LISTS cases)
  math(EXPR index "${index} + 1")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 added)
  list(GET fields 2 text)
  list(LENGTH fields field_count)
  set(expected "")
  if(field_count GREATER 3)
    list(GET fields 3 expected)
  endif()

  set(root ${WORK}/case-${index})
  file(REMOVE_RECURSE ${root})
  foreach(entry IN LISTS clean_tree)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 path)
    list(GET parts 1 content)
    string(REPLACE "\\n" "\n" content "${content}")
    file(WRITE ${root}/${path} "${content}\n")
  endforeach()
  string(REPLACE "\\n" "\n" text "${text}")
  file(WRITE ${root}/${added} "${text}\n")

  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${root} -P ${check}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      string(APPEND failures "${name}: the check failed on a tree that keeps the boundaries:\n${output}\n")
    endif()
  elseif(result EQUAL 0)
    string(APPEND failures "${name}: the check passed ${added}\n")
  else()
    string(FIND "${output}" "${expected}" found)
    if(found EQUAL -1)
      string(APPEND failures "${name}: the failure does not name ${expected}:\n${output}\n")
    endif()
    # The failure names the broken include alone, not the clean tree's.
    foreach(clean_file menu/zynmenu.cpp app/programs.cpp tests/scenario/zynnew_test.cpp
            common/console/terminal_backend.cpp charts/stat1/zynstat1.cpp)
      string(FIND "${output}" "${clean_file}:" found)
      if(NOT found EQUAL -1)
        string(APPEND failures "${name}: the failure also names ${clean_file}:\n${output}\n")
      endif()
    endforeach()
  endif()
  file(REMOVE_RECURSE ${root})
endforeach()

if(failures)
  message(FATAL_ERROR "check_includes.cmake missed:\n${failures}")
endif()
message(STATUS "check_includes.cmake: ${index} cases as expected")
