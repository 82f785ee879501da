# Fails when an #include runs against the layers of cmake/layers.cmake.
#
#   cmake -DFT_ROOT=<source tree> -P cmake/check_layers.cmake
#       checks every .h and .cpp of the layer folders below FT_ROOT;
#   cmake -DFT_SELF_TEST=<scratch folder> -P cmake/check_layers.cmake
#       writes a small tree with known right and wrong arrows into the scratch
#       folder and fails unless exactly the wrong ones are reported.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

# The unit a path belongs to: its first folder, or programs/<name> for a
# program's own folder.
function(ft_unit_of path out)
  string(REGEX MATCH "^[^/]+" top "${path}")
  if(top STREQUAL "programs" AND path MATCHES "^programs/([^/]+)/")
    set(${out} "programs/${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "${top}" PARENT_SCOPE)
  endif()
endfunction()

# Sets out to the list of "file -> include: reason" for every wrong arrow.
function(ft_wrong_arrows root out)
  set(wrong "")
  foreach(layer IN LISTS FT_LAYERS)
    file(GLOB_RECURSE files RELATIVE "${root}" "${root}/${layer}/*.h" "${root}/${layer}/*.cpp")
    list(SORT files)
    foreach(path IN LISTS files)
      ft_unit_of("${path}" from_unit)
      file(STRINGS "${root}/${path}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" included "${line}")
        string(REGEX MATCH "^[^/]+" to_top "${included}")
        ft_unit_of("${included}" to_unit)
        if(NOT included MATCHES "/")
          list(APPEND wrong "${path} -> ${included}: not a path from the root of a layer")
        elseif(to_unit STREQUAL from_unit)
          # inside its own layer, or its own program's folder
        elseif(to_top STREQUAL layer)
          list(APPEND wrong "${path} -> ${included}: one program uses another")
        elseif(NOT to_top IN_LIST FT_USES_${layer})
          string(REPLACE ";" "/, " allowed "${FT_USES_${layer}}/")
          if(allowed STREQUAL "/")
            set(allowed "no other layer")
          endif()
          list(APPEND wrong "${path} -> ${included}: ${layer}/ may use only ${allowed}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${out} "${wrong}" PARENT_SCOPE)
endfunction()

if(DEFINED FT_SELF_TEST)
  # A table of its own, so that the self-test does not move with the real one.
  set(FT_LAYERS console storage form records diskette reportframe programs outside app tools)
  set(FT_USES_console "")
  set(FT_USES_storage "")
  set(FT_USES_form console storage)
  set(FT_USES_records storage)
  set(FT_USES_diskette console storage form records)
  set(FT_USES_reportframe console storage form records)
  set(FT_USES_programs console storage form records diskette reportframe)
  set(FT_USES_outside console storage form records)
  set(FT_USES_app console storage form records diskette reportframe programs outside)
  set(FT_USES_tools console storage form records diskette reportframe)
  set(root "${FT_SELF_TEST}")
  file(REMOVE_RECURSE "${root}")
  # Each case: a file, what it includes, and whether the arrow is right.
  set(cases
      "form/ok.h|storage/fault.h|right"
      "form/ok.cpp|console/keys.h|right"
      "programs/alpha/a.cpp|programs/alpha/a.h|right"
      "programs/alpha/b.cpp|reportframe/frame.h|right"
      "app/ok.cpp|programs/alpha/a.h|right"
      "records/bad.h|form/session.h|wrong"
      "storage/bad.cpp|console/console.h|wrong"
      "console/bad.cpp|storage/fault.h|wrong"
      "programs/alpha/c.cpp|programs/beta/b.h|wrong"
      "outside/x/bad.cpp|app/registry.h|wrong"
      "diskette/bad.cpp|reportframe/frame.h|wrong"
      "tools/t/bad.cpp|app/dispatcher.h|wrong"
      "reportframe/bad.cpp|local.h|wrong")
  set(expected "")
  foreach(case IN LISTS cases)
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 path)
    list(GET parts 1 included)
    list(GET parts 2 verdict)
    file(APPEND "${root}/${path}" "// case\n#include <string>\n#include \"${included}\"\n")
    if(verdict STREQUAL "wrong")
      list(APPEND expected "${path} -> ${included}")
    endif()
  endforeach()
  ft_wrong_arrows("${root}" found)
  set(found_arrows "")
  foreach(item IN LISTS found)
    string(REGEX REPLACE ":.*$" "" arrow "${item}")
    list(APPEND found_arrows "${arrow}")
  endforeach()
  list(SORT expected)
  list(SORT found_arrows)
  if(NOT found_arrows STREQUAL expected)
    string(REPLACE ";" "\n  " e "${expected}")
    string(REPLACE ";" "\n  " f "${found}")
    message(FATAL_ERROR "the include check is wrong\nexpected:\n  ${e}\nreported:\n  ${f}")
  endif()
  list(LENGTH expected n)
  message(STATUS "the include check reports exactly the ${n} wrong arrows")
  return()
endif()

if(NOT DEFINED FT_ROOT)
  message(FATAL_ERROR "give -DFT_ROOT=<source tree> or -DFT_SELF_TEST=<scratch folder>")
endif()
ft_wrong_arrows("${FT_ROOT}" found)
if(found)
  list(LENGTH found n)
  string(REPLACE ";" "\n  " text "${found}")
  message(FATAL_ERROR "${n} include(s) run against the layers:\n  ${text}")
endif()
message(STATUS "every include runs with the layers")
