# What `cmake --install` puts in place, and the Debian package that `make
# package` wraps around the same tree: every program (firetrain and each
# firetrain-<tool>) in bin, its manual page man/<program>.1 gzipped in
# share/man/man1, and the README in share/doc/firetrain. Included from the
# root CMakeLists.txt after every program target is defined.
include(GNUInstallDirs)

# The programs: every executable named firetrain or firetrain-<name>, so that
# a tool added under tools/ is installed with its page without a change here.
get_property(ft_targets DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
set(FT_PROGRAMS "")
foreach(target IN LISTS ft_targets)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE" AND target MATCHES "^firetrain(-[a-z0-9]+)?$")
    list(APPEND FT_PROGRAMS ${target})
  endif()
endforeach()
install(TARGETS ${FT_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Manual pages, compressed as Debian wants them (gzip -9n: no name or time
# in the header, so the same page gives the same bytes). Globbed, so that a
# page added later is picked up at the next build.
find_program(FT_GZIP gzip)
if(NOT FT_GZIP)
  message(FATAL_ERROR "gzip not found: install the Debian package gzip")
endif()
file(GLOB ft_pages CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/man/*.1)
set(ft_compressed_pages "")
foreach(program IN LISTS FT_PROGRAMS)
  set(page ${CMAKE_CURRENT_SOURCE_DIR}/man/${program}.1)
  if(NOT page IN_LIST ft_pages)
    message(WARNING "man/${program}.1 is missing: ${program} is installed without a manual page")
    continue()
  endif()
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/man/${program}.1.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man
    COMMAND ${FT_GZIP} -9nc ${page} > ${compressed}
    DEPENDS ${page}
    COMMENT "Compressing man/${program}.1")
  list(APPEND ft_compressed_pages ${compressed})
endforeach()
add_custom_target(ft_man_pages ALL DEPENDS ${ft_compressed_pages})
install(FILES ${ft_compressed_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The pages read cleanly, each program has one that names every option of
# its --help, and the install puts exactly the programs, pages and README in
# place.
add_test(NAME Man.EveryPageIsCleanUnderGroff
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tests/man/pages_clean_test.sh
          ${CMAKE_CURRENT_SOURCE_DIR}/man)
add_test(NAME Man.EveryProgramHasAPageWithItsOptions
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tests/man/pages_cover_programs_test.sh
          ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
add_test(NAME Install.PutsEveryProgramPageAndTheReadmeInPlace
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/install_test.sh
          ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(Man.EveryPageIsCleanUnderGroff PROPERTIES SKIP_RETURN_CODE 77)
if(FT_HARDEN AND NOT FT_SANITIZE)
  add_test(NAME Install.EveryProgramIsBuiltHardened
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tests/install/hardening_test.sh
            ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(Install.EveryProgramIsBuiltHardened PROPERTIES SKIP_RETURN_CODE 77)
endif()

# The Debian package: `make package` gives build/firetrain_<version>_<arch>.deb.
# Its Depends come from the shared libraries the programs link (dpkg-shlibdeps
# of the Debian package dpkg-dev, which reads them with `file`).
# The Maintainer field names whoever builds and answers for the package:
# cmake -B build -DFT_PACKAGE_MAINTAINER="Name <address>".
set(FT_PACKAGE_MAINTAINER "firetrain maintainers <firetrain@example.org>"
    CACHE STRING "The Maintainer field of the Debian package: Name <address>")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME firetrain)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "training records of a fire department on an 80 x 25 terminal")
# The long description in lines of at most 79 columns, as Debian wants them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "The training-records back office of a fire department: a main menu with the"
  "entry of fire fighters, training hours and group sessions, the training"
  "requirements and who is behind them; the utilities menu, title selection,"
  "rate maintenance, ID search by name, purge of deleted masters, back-up and"
  "restore to diskettes (folders), year-end transfer, history restore, and"
  "eight training-activity reports of the history or the current year printed"
  "to a file, a print command or PDF files. Full-screen form programs that work"
  "on the department's fixed-length record files in the current directory."
  "Five programs: firetrain (the system itself), firetrain-sample (makes a"
  "sample department), firetrain-export (the hours as CSV or a workbook),"
  "firetrain-import (CSV into a department) and firetrain-check (checks the"
  "data files).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${FT_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries: the font and the colour profile the PDF printouts embed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, icc-profiles-free")
include(CPack)
