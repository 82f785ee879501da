# Fails when a file is opened, removed, renamed, copied or looked at outside
# storage/, the one door to the file system. tests/, bench/ and fuzz/ are
# not layers and are not read.
#
#   cmake -DFT_ROOT=<source tree> -P cmake/check_files.cmake
#       checks every .h and .cpp of the layer folders below FT_ROOT but storage/;
#   cmake -DFT_SELF_TEST=<scratch folder> -P cmake/check_files.cmake
#       writes a small tree with known raw file operations and harmless lines
#       into the scratch folder and fails unless exactly the raw ones are reported.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

# The operations of std::filesystem that reach the file system (a path is
# only a name, and stays allowed).
set(ft_fs_calls
    "remove|remove_all|rename|exists|is_regular_file|is_directory|is_symlink|is_empty|is_other|\
status|symlink_status|file_size|resize_file|copy|copy_file|copy_symlink|create_directory|\
create_directories|create_hard_link|create_symlink|create_directory_symlink|equivalent|\
directory_iterator|recursive_directory_iterator|directory_entry|last_write_time|permissions|\
hard_link_count|space|read_symlink|canonical|weakly_canonical")

# Each rule: a regular expression, then what it finds.
set(ft_rules
    "fstream"
    "a file stream"
    "(filesystem|(^|[^A-Za-z0-9_])fs)::(${ft_fs_calls})([^A-Za-z0-9_]|$)"
    "a std::filesystem operation"
    "namespace[ \t]+[A-Za-z0-9_]+[ \t]*=[ \t]*std::filesystem|using[ \t]+namespace[ \t]+std::filesystem"
    "std::filesystem under another name"
    "(^|[^A-Za-z0-9_])(fopen|freopen|fdopen|popen|tmpfile|opendir|unlink|unlinkat|creat|openat|renameat|ftruncate|fsync|fdatasync|mkdir|rmdir)[ \t]*\\("
    "a C file call"
    "(^|[^A-Za-z0-9_:])::(open|rename|remove|link|symlink|truncate|stat|lstat|access)[ \t]*\\("
    "a C file call"
    "std::(remove|rename)[ \t]*\\("
    "std::remove or std::rename (std::erase removes from a container)"
    "(^|[^A-Za-z0-9_])O_(RDONLY|WRONLY|RDWR|CREAT)"
    "an open flag")

# Sets places to the list of "file:line" of every raw file operation in the
# layers below root other than storage/, and report to the text that names
# each with what it is and the line itself.
function(ft_raw_file_operations root places report)
  string(ASCII 1 semicolon)
  string(ASCII 2 open_bracket)
  string(ASCII 3 close_bracket)
  set(found "")
  set(text "")
  set(layers ${FT_LAYERS})
  list(REMOVE_ITEM layers storage)
  foreach(layer IN LISTS layers)
    file(GLOB_RECURSE files RELATIVE "${root}" "${root}/${layer}/*.h" "${root}/${layer}/*.cpp")
    list(SORT files)
    foreach(path IN LISTS files)
      # Read as the items of a list: the characters a list gives meaning to
      # are set aside first, and put back in the report.
      file(READ "${root}/${path}" content)
      string(REPLACE ";" "${semicolon}" content "${content}")
      string(REPLACE "[" "${open_bracket}" content "${content}")
      string(REPLACE "]" "${close_bracket}" content "${content}")
      string(REPLACE "\n" ";" lines "${content}")
      set(number 0)
      foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        # What a comment says is not done.
        string(REGEX REPLACE "//.*$" "" code "${line}")
        set(rules ${ft_rules})
        while(rules)
          list(POP_FRONT rules pattern what)
          if(code MATCHES "${pattern}")
            string(REPLACE "${semicolon}" ";" shown "${line}")
            string(REPLACE "${open_bracket}" "[" shown "${shown}")
            string(REPLACE "${close_bracket}" "]" shown "${shown}")
            string(STRIP "${shown}" shown)
            list(APPEND found "${path}:${number}")
            string(APPEND text "\n  ${path}:${number}: ${what}: ${shown}")
            break()
          endif()
        endwhile()
      endforeach()
    endforeach()
  endforeach()
  set(${places} "${found}" PARENT_SCOPE)
  set(${report} "${text}" PARENT_SCOPE)
endfunction()

if(DEFINED FT_SELF_TEST)
  set(root "${FT_SELF_TEST}")
  file(REMOVE_RECURSE "${root}")
  # Each case: a file, one line of it, and whether that line is a raw file
  # operation. (No semicolons or brackets: they would cut the list.)
  set(cases
      "records/a.cpp|#include <fstream>|raw"
      "diskette/b.cpp|  std::ifstream in(path, std::ios::binary)|raw"
      "programs/alpha/c.cpp|  std::filesystem::remove(session.File(name), ec)|raw"
      "programs/alpha/d.cpp|  if (!std::filesystem::exists(path, ec)) return|raw"
      "outside/x/e.cpp|  std::filesystem::resize_file(path, 10, ec)|raw"
      "tools/t/f.cpp|  for (const auto& e : std::filesystem::directory_iterator(dir)) {|raw"
      "app/g.cpp|  fs::copy_file(a, b)|raw"
      "app/h.cpp|namespace files = std::filesystem|raw"
      "form/i.cpp|using namespace std::filesystem|raw"
      "reportframe/j.cpp|  std::FILE* f = std::fopen(name, mode)|raw"
      "console/k.cpp|  const int fd = ::open(path.c_str(), flags)|raw"
      "records/l.cpp|  const int fd = open(path, O_RDWR)|raw"
      "records/m.cpp|  std::remove(path.c_str())|raw"
      "records/n.cpp|  ::unlink(path.c_str())|raw"
      "diskette/o.cpp|  if (std::rename(a, b) != 0) return|raw"
      "storage/p.cpp|  std::ofstream out(path)|allowed"
      "records/q.cpp|#include <filesystem>|allowed"
      "records/r.cpp|  const std::filesystem::path file = dir / name|allowed"
      "records/s.cpp|  RecordFile file = RecordFile::Open(path, 10)|allowed"
      "records/t.cpp|  std::erase_if(names, IsHidden)|allowed"
      "records/u.cpp|  auto end = std::remove_if(a.begin(), a.end(), odd)|allowed"
      "records/v.cpp|  // a comment about std::remove(path) and std::ifstream|allowed"
      "records/w.cpp|  if (!FileExists(path)) RemoveFile(path)|allowed"
      "records/x.cpp|  const auto name = path.filename().string()|allowed"
      "records/y.cpp|  HPDF_SetInfoAttr(d, HPDF_INFO_CREATOR, name)|allowed"
      "records/z.cpp|  const int fd = Open(path, O_CREAT, 0666)|raw")
  set(expected "")
  foreach(case IN LISTS cases)
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 path)
    list(GET parts 1 line)
    list(GET parts 2 verdict)
    # The line stands second, after a harmless one.
    file(WRITE "${root}/${path}" "#include <string>\n${line}\n")
    if(verdict STREQUAL "raw")
      list(APPEND expected "${path}:2")
    endif()
  endforeach()
  # Lines are counted across blank lines, semicolons and brackets.
  file(WRITE "${root}/diskette/z.cpp"
       "int a[3];\n\nconst char b[] = {'[', ';', 0};\n  std::remove(path.c_str());\n")
  list(APPEND expected "diskette/z.cpp:4")
  # A file outside the layers is not read.
  file(WRITE "${root}/tests/y_test.cpp" "std::ofstream out(path)\n")
  ft_raw_file_operations("${root}" found report)
  list(SORT expected)
  list(SORT found)
  if(NOT found STREQUAL expected)
    string(REPLACE ";" "\n  " e "${expected}")
    message(FATAL_ERROR "the file operation check is wrong\nexpected:\n  ${e}\nreported:${report}")
  endif()
  list(LENGTH expected n)
  message(STATUS "the file operation check reports exactly the ${n} raw file operations")
  return()
endif()

if(NOT DEFINED FT_ROOT)
  message(FATAL_ERROR "give -DFT_ROOT=<source tree> or -DFT_SELF_TEST=<scratch folder>")
endif()
ft_raw_file_operations("${FT_ROOT}" found report)
if(found)
  list(LENGTH found n)
  message(FATAL_ERROR "${n} file operation(s) outside storage/ (use storage/files.h):${report}")
endif()
message(STATUS "every file operation goes through storage/")
