# The program folders of the suite, relative to the project root, for the
# include check (tests/boundaries/check_includes.cmake), which keeps each one
# to its own headers and common/: one folder per program library, and under
# charts/ one folder per chart program (and charts/frame, what they share). A
# pattern ending in /* stands for every folder below it. The top-level
# CMakeLists.txt names each folder it builds; a new top-level program folder
# is added here too.
set(QUORVIX_PROGRAM_FOLDER_PATTERNS menu bank analysis sort wheel charts/*)

# The program folders that exist below `root`, relative to it, sorted.
function(quorvix_program_folders root out_var)
  set(folders)
  foreach(pattern IN LISTS QUORVIX_PROGRAM_FOLDER_PATTERNS)
    file(GLOB matches LIST_DIRECTORIES true RELATIVE ${root} ${root}/${pattern})
    foreach(match IN LISTS matches)
      if(IS_DIRECTORY ${root}/${match})
        list(APPEND folders ${match})
      endif()
    endforeach()
  endforeach()
  list(SORT folders)
  set(${out_var} ${folders} PARENT_SCOPE)
endfunction()
