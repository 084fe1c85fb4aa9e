# Installation (GNU folders) and the Debian package (CPack's DEB generator).
#
#   cmake --install build --prefix /usr/local     (or DESTDIR=... for staging)
#   cd build && cpack -G DEB                       (halvenor_<version>_<arch>.deb)
#
# The program finds its installed data through two paths fixed here, at
# build time: share/halvenor reached from its own bin folder, and the same
# folder under the configured prefix.
include(GNUInstallDirs)

set(HALVENOR_DEB_MAINTAINER "Halvenor developers <halvenor@example.org>" CACHE STRING
  "Maintainer field of the Debian package")

set(HALVENOR_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/halvenor)
# The program's own modules (the zone module), reached the same two ways.
set(HALVENOR_INSTALL_MODULEDIR lib/halvenor)
file(RELATIVE_PATH HALVENOR_BIN_TO_MODULEDIR ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_PREFIX}/${HALVENOR_INSTALL_MODULEDIR})
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/program_module.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS
  "HALVENOR_MODULEDIR=\"${CMAKE_INSTALL_PREFIX}/${HALVENOR_INSTALL_MODULEDIR}\""
  "HALVENOR_BIN_TO_MODULEDIR=\"${HALVENOR_BIN_TO_MODULEDIR}\"")
set(HALVENOR_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/halvenor)
file(RELATIVE_PATH HALVENOR_BIN_TO_DATADIR ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_FULL_DATADIR}/halvenor)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/platform/data_folder.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS
  "HALVENOR_DATADIR=\"${CMAKE_INSTALL_FULL_DATADIR}/halvenor\""
  "HALVENOR_BIN_TO_DATADIR=\"${HALVENOR_BIN_TO_DATADIR}\"")

# The manual page and the changelog are installed compressed, as Debian does
# (gzip -n: no name or time stamp inside, so the package is reproducible).
set(HALVENOR_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${HALVENOR_PACKAGING_OUT}/changelog @ONLY)
add_custom_command(OUTPUT ${HALVENOR_PACKAGING_OUT}/halvenor.1.gz
  COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/docs/halvenor.1 > ${HALVENOR_PACKAGING_OUT}/halvenor.1.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/docs/halvenor.1)
add_custom_command(OUTPUT ${HALVENOR_PACKAGING_OUT}/changelog.gz
  COMMAND gzip -9 -n -c ${HALVENOR_PACKAGING_OUT}/changelog > ${HALVENOR_PACKAGING_OUT}/changelog.gz
  DEPENDS ${HALVENOR_PACKAGING_OUT}/changelog)
add_custom_target(halvenor_docs ALL DEPENDS
  ${HALVENOR_PACKAGING_OUT}/halvenor.1.gz ${HALVENOR_PACKAGING_OUT}/changelog.gz)

# The hardening flags of Debian's own packages for the program and its core
# (fortified string and memory functions need an optimised build; the
# sanitizer and fuzzing builds go without them).
option(HALVENOR_HARDEN "Build the program with the hardening flags of Debian packages" ON)
if(HALVENOR_HARDEN AND NOT HALVENOR_SANITIZE AND NOT HALVENOR_FUZZ)
  foreach(target halvenor_core halvenor)
    target_compile_options(${target} PRIVATE -fstack-protector-strong
      $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2>)
  endforeach()
  target_link_options(halvenor PRIVATE -Wl,-z,relro,-z,now)
endif()

install(TARGETS halvenor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS halvenor_zones LIBRARY DESTINATION ${HALVENOR_INSTALL_MODULEDIR})
install(FILES ${CMAKE_SOURCE_DIR}/legend.txt DESTINATION ${HALVENOR_INSTALL_DATADIR})
# The shipped data (catalogues and any other files the program reads), as
# laid out under data/ in the source tree.
if(EXISTS ${CMAKE_SOURCE_DIR}/data)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${HALVENOR_INSTALL_DATADIR})
endif()
install(FILES ${HALVENOR_PACKAGING_OUT}/halvenor.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/halvenor.bash-completion
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME halvenor)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME halvenor)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/packaging/copyright
  ${HALVENOR_PACKAGING_OUT}/changelog.gz DESTINATION ${HALVENOR_INSTALL_DOCDIR})

# The Debian package.
set(CPACK_PACKAGE_NAME halvenor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Halvenor developers")
set(CPACK_PACKAGE_CONTACT ${HALVENOR_DEB_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "biblical lunar-solar calendar reconstructed from astronomy")
set(CPACK_PACKAGE_DESCRIPTION
"Halvenor reconstructs a year of the biblical lunar-solar calendar from
astronomy, for any civil year from 2489 B.C. on. It finds the spring
equinox, judges each evening after new moon for first crescent visibility
(its own form of Yallop's q-test, or Yallop's or Odeh's criterion) at
Jerusalem or a historical site, builds the months, places the holy days,
the count to Shavuot and the sabbatical and jubilee cycles, and shows them
as month charts, new-moon lists and astronomical tables from a console
menu. Given options it runs one job without dialogue and writes text, CSV,
JSON, iCalendar or a printable HTML calendar. With --serve it is a local
web interface for a browser, on a desktop or a phone: the calendar of a
year with the Sabbath times at your place, the reports, the confidence of
each month start, and the downloads.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The web interface (--serve) loads libmicrohttpd when it starts (a batch
# run never maps it), so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "tzdata, libmicrohttpd12")
# The pictures open Cairo when they paint a PNG (no other run maps it),
# so it is named here too: a map or sky as PNG needs it, SVG does not.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcairo2")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)

# Tests of the installed program (a staged install) and of the package.
if(HALVENOR_TESTS)
  add_test(NAME install.staged_program
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/staged_install_test.sh
      ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
  add_test(NAME install.debian_package
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/debian_package_test.sh
      ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR} ${PROJECT_VERSION})
  # Both install from this build tree (cmake --install writes its manifest here).
  set_tests_properties(install.staged_program install.debian_package PROPERTIES
    RESOURCE_LOCK halvenor_install TIMEOUT 300)
endif()
