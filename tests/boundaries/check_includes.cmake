# The include boundaries of the project, checked over a source tree:
#
#   cmake -DROOT=<project root> -P check_includes.cmake
#
# - a file of a program folder (menu, bank, analysis, sort, wheel, charts/<name>)
#   includes only common/ and its own folder of the project's folders; a chart
#   program's folder may include charts/frame/ too, what the chart programs
#   share (charts/frame/ itself includes only common/);
# - a file of common/ includes only common/;
# - no file but common/console/terminal_backend.cpp includes a curses header.
#
# The project's folders are common, app, tests, bench, tools and the program
# folders (cmake/ProgramFolders.cmake), whether or not they exist below ROOT.
# A quoted include is looked for beside the including file first (so
# "../bank/x.h" counts as bank/), then from the root, as the compiler does.
# Every violation is listed (file, line, what it includes) and the script fails.
cmake_minimum_required(VERSION 3.20)

if(NOT ROOT OR NOT IS_DIRECTORY "${ROOT}")
  message(FATAL_ERROR "check_includes: give -DROOT=<project root> (got \"${ROOT}\")")
endif()
get_filename_component(root "${ROOT}" ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ProgramFolders.cmake)

set(curses_owner common/console/terminal_backend.cpp)
set(chart_frame charts/frame)
set(other_folders common app tests bench tools)

# The folder a path relative to the root belongs to: a program folder
# ("charts/number_statistics"), one of the other project folders ("common"), or "" for a
# path outside the project (a system or library header).
function(folder_of relative out_var)
  set(folder "")
  string(REGEX MATCH "^[^/]+" first "${relative}")
  string(REGEX MATCH "^[^/]+/[^/]+/" second "${relative}")
  foreach(pattern IN LISTS QUORVIX_PROGRAM_FOLDER_PATTERNS other_folders)
    if(pattern MATCHES "^(.+)/\\*$")
      # charts/* : a path two levels down belongs to its folder charts/<name>;
      # a file right in charts/ belongs to charts/ itself, which is no program's.
      if(first STREQUAL CMAKE_MATCH_1)
        if(second)
          string(REGEX REPLACE "/$" "" folder "${second}")
        else()
          set(folder "${first}")
        endif()
      endif()
    elseif(first STREQUAL pattern)
      set(folder "${first}")
    endif()
  endforeach()
  set(${out_var} "${folder}" PARENT_SCOPE)
endfunction()

# The included path relative to the root, as the compiler would find it.
function(resolve including_dir delimiter included out_var)
  if(delimiter STREQUAL "\"" AND EXISTS "${including_dir}/${included}")
    cmake_path(ABSOLUTE_PATH included BASE_DIRECTORY "${including_dir}" NORMALIZE
               OUTPUT_VARIABLE found)
  else()
    cmake_path(ABSOLUTE_PATH included BASE_DIRECTORY "${root}" NORMALIZE OUTPUT_VARIABLE found)
  endif()
  cmake_path(RELATIVE_PATH found BASE_DIRECTORY "${root}" OUTPUT_VARIABLE relative)
  set(${out_var} "${relative}" PARENT_SCOPE)
endfunction()

# The line of `text` in `file`, for the message.
function(line_of file text out_var)
  file(READ "${root}/${file}" content)
  string(FIND "${content}" "${text}" position)
  string(SUBSTRING "${content}" 0 ${position} before)
  string(REGEX REPLACE "[^\n]" "" newlines "${before}")
  string(LENGTH "${newlines}" count)
  math(EXPR line "${count} + 1")
  set(${out_var} ${line} PARENT_SCOPE)
endfunction()

quorvix_program_folders("${root}" program_folders)
# Folders whose files may include only common/ and their own folder. A file
# right in charts/ belongs to charts/ itself, which is no chart program's.
set(restricted ${program_folders} common)
if(IS_DIRECTORY "${root}/charts")
  list(APPEND restricted charts)
endif()
set(scanned ${restricted})
foreach(folder IN LISTS other_folders)
  if(NOT folder STREQUAL "common" AND IS_DIRECTORY "${root}/${folder}")
    list(APPEND scanned ${folder})
  endif()
endforeach()

set(violations 0)
set(files_checked 0)
foreach(folder IN LISTS scanned)
  set(globs)
  foreach(extension h hpp cpp cc)
    list(APPEND globs "${root}/${folder}/*.${extension}")
  endforeach()
  if(folder STREQUAL "charts")
    file(GLOB files RELATIVE "${root}" ${globs})  # the chart folders are scanned on their own
  else()
    file(GLOB_RECURSE files RELATIVE "${root}" ${globs})
  endif()
  foreach(file IN LISTS files)
    math(EXPR files_checked "${files_checked} + 1")
    folder_of("${file}" own)
    get_filename_component(including_dir "${root}/${file}" DIRECTORY)
    file(STRINGS "${root}/${file}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
        continue()
      endif()
      set(delimiter "${CMAKE_MATCH_1}")
      set(included "${CMAKE_MATCH_2}")
      set(reason "")
      if(included MATCHES "curses")
        if(NOT file STREQUAL curses_owner)
          set(reason "only ${curses_owner} includes curses")
        endif()
      elseif(own IN_LIST restricted)
        resolve("${including_dir}" "${delimiter}" "${included}" relative)
        folder_of("${relative}" target)
        set(chart_frame_for_a_chart FALSE)
        if(target STREQUAL chart_frame AND own MATCHES "^charts/.")
          set(chart_frame_for_a_chart TRUE)
        endif()
        if(NOT target STREQUAL "" AND NOT target STREQUAL "common" AND NOT target STREQUAL own
           AND NOT chart_frame_for_a_chart)
          if(own STREQUAL "common")
            set(reason "common/ includes no other folder (${target}/)")
          else()
            set(reason "${own}/ includes only common/ and its own headers (${target}/)")
          endif()
        endif()
      endif()
      if(reason)
        line_of("${file}" "${line}" line_number)
        message("${file}:${line_number}: ${line}\n    ${reason}")
        math(EXPR violations "${violations} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include boundaries broken below ${root}")
endif()
message(STATUS "Include boundaries kept: ${files_checked} files below ${root}")
