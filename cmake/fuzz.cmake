# `make fuzz`: the libFuzzer targets of fuzz/ and the libraries they need,
# built with clang under the address and undefined-behaviour sanitizers into
# a build folder of their own. Nothing else is built here: no terminal
# (ncurses), no PDF printer (zlib), no tests.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "the fuzz targets need clang (the Debian package clang): "
                      "configure with -DCMAKE_CXX_COMPILER=clang++")
endif()

# The libraries are instrumented for coverage and checked by the sanitizers;
# libFuzzer's own main comes in when a target is linked.
set(FT_FUZZ_SANITIZERS address,undefined)
add_compile_options(-fsanitize=fuzzer-no-link,${FT_FUZZ_SANITIZERS} -fno-sanitize-recover=all
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=${FT_FUZZ_SANITIZERS})

include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

add_library(ft_fuzz_base INTERFACE)
target_include_directories(ft_fuzz_base INTERFACE ${CMAKE_SOURCE_DIR})
target_compile_definitions(ft_fuzz_base INTERFACE FT_VERSION="${PROJECT_VERSION}")

# The files of a layer's folder that the fuzz targets cannot use or need:
# the terminal, the PDF printer and the printer destinations, and the
# options and main of the application.
set(FT_FUZZ_LEFT_OUT
    console/terminal_console.cpp console/terminal_type.cpp printer/pdf_document.cpp
    printer/pdf_printer.cpp printer/printer_destinations.cpp app/options.cpp)

function(ft_fuzz_library target folder)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  set(uses "")
  foreach(layer IN LISTS ARG_USES)
    list(APPEND uses ft_fuzz_${layer})
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX ".*/main\\.cpp$")
  foreach(left IN LISTS FT_FUZZ_LEFT_OUT)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${left})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ft_fuzz_base ${uses})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ft_fuzz_base ${uses})
  endif()
endfunction()

foreach(layer IN LISTS FT_LAYERS)
  if(layer STREQUAL "programs")
    add_library(ft_fuzz_programs INTERFACE)
    file(GLOB program_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS
         ${CMAKE_SOURCE_DIR}/programs/*)
    foreach(dir IN LISTS program_dirs)
      if(IS_DIRECTORY ${dir})
        get_filename_component(name ${dir} NAME)
        ft_fuzz_library(ft_fuzz_program_${name} programs/${name} USES ${FT_USES_programs})
        target_link_libraries(ft_fuzz_programs INTERFACE ft_fuzz_program_${name})
      endif()
    endforeach()
  elseif(layer STREQUAL "tools")
    # The sample department, from which the targets make their data folders,
    # and the import, whose CSV reading a target runs.
    ft_fuzz_library(ft_fuzz_tools tools/sample USES ${FT_USES_tools})
    ft_fuzz_library(ft_fuzz_tool_import tools/import USES ${FT_USES_tools})
  else()
    ft_fuzz_library(ft_fuzz_${layer} ${layer} USES ${FT_USES_${layer}})
  endif()
endforeach()

# One target per fuzz/<name>.cpp, as fuzz_<name>.
file(GLOB FT_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
foreach(source IN LISTS FT_FUZZ_SOURCES)
  get_filename_component(name ${source} NAME_WE)
  add_executable(fuzz_${name} ${source})
  target_link_libraries(fuzz_${name} PRIVATE ft_fuzz_app ft_fuzz_tools ft_fuzz_tool_import)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
endforeach()
