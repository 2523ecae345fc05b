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
    "menu/menu_program.cpp|#include \"menu/palette.h\"\n#include \"common/ui/menu.h\"\n#include <vector>"
    "menu/palette.h|#pragma once"
    "bank/bank_program.cpp|#include \"bank_program.h\"\n#include <gtest/gtest.h>"
    "bank/bank_program.h|#pragma once"
    "charts/number_statistics/number_statistics_program.cpp|#include \"charts/number_statistics/bands.h\"\n#include \"bands.h\""
    "charts/number_statistics/bands.h|#pragma once"
    "charts/database_listing/database_listing_program.cpp|#include \"common/files/drawings.h\"\n#include \"charts/frame/chart_run.h\""
    "charts/frame/chart_run.h|#include \"common/files/drawings.h\""
    "charts/frame/chart_run.cpp|#include \"charts/frame/chart_run.h\"\n#include \"chart_run.h\""
    "app/programs.cpp|#include \"menu/menu_program.h\"\n#include \"bank/bank_program.h\"\n#include \"charts/number_statistics/number_statistics_program.h\""
    "tests/scenario/bank_test.cpp|#include \"bank/bank_program.h\"\n#include \"menu/palette.h\"")

# Each case: name | file added to the clean tree | its text | the text the
# failure names ("" when the tree must pass).
set(cases
    "clean tree passes|common/ui/box.cpp|#include \"common/ui/box.h\"|"
    "a program includes another program|menu/main_menu.cpp|#include \"bank/bank_program.h\"|menu/main_menu.cpp:1"
    "a program includes a program folder the tree lacks|bank/add.cpp|#include <wheel/wheel_program.h>|bank/add.cpp:1"
    "a chart includes another chart|charts/number_statistics/table.cpp|#include \"charts/database_listing/database_listing_program.h\"|charts/number_statistics/table.cpp:1"
    "a chart reaches another chart by a relative path|charts/number_statistics/rel.cpp|// two steps up\n  #  include \"../database_listing/database_listing_program.cpp\"|charts/number_statistics/rel.cpp:2"
    "a chart includes a header left in charts/|charts/database_listing/shared.cpp|#include \"charts/bands.h\"|charts/database_listing/shared.cpp:1"
    "common includes a program|common/files/setup.cpp|#include <vector>\n#include \"menu/palette.h\"|common/files/setup.cpp:2"
    "common includes the program table|common/suite/table.cpp|#include \"app/programs.h\"|common/suite/table.cpp:1"
    "a program includes the program table|wheel/wheel_program.cpp|#include \"app/programs.h\"|wheel/wheel_program.cpp:1"
    "a program includes curses|bank/screen.cpp|#include <curses.h>|bank/screen.cpp:1"
    "common beside the backend includes curses|common/console/screen.cpp|#include <ncurses.h>|common/console/screen.cpp:1"
    "a test includes curses|tests/unit/probe.cpp|#include <ncursesw/ncurses.h>|tests/unit/probe.cpp:1"
    "a chart's frame includes a chart|charts/frame/look.cpp|#include \"charts/number_statistics/bands.h\"|charts/frame/look.cpp:1"
    "a program beside the charts includes their frame|analysis/chart.cpp|#include \"charts/frame/chart_run.h\"|analysis/chart.cpp:1"
    "common includes the charts' frame|common/ui/chart.cpp|#include \"charts/frame/chart_run.h\"|common/ui/chart.cpp:1"
    "a commented include is no include|menu/notes.cpp|// #include \"bank/bank_program.h\"|")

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
    foreach(clean_file menu/menu_program.cpp app/programs.cpp tests/scenario/bank_test.cpp
            common/console/terminal_backend.cpp charts/number_statistics/number_statistics_program.cpp
            charts/database_listing/database_listing_program.cpp charts/frame/chart_run.cpp)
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
