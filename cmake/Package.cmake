# `cpack -G DEB` in a build tree makes the packages Debian makes of a shared library:
# libtamo1 (the Runtime component), libtamo-dev (the Development component) and, where the
# API reference is built, libtamo-doc (the Documentation component).

set(TAMO_PACKAGE_MAINTAINER "Tamo developers <tamo@packages.invalid>" CACHE STRING
  "Maintainer field of the Debian packages")

set(TAMO_RUNTIME_PACKAGE libtamo${PROJECT_VERSION_MAJOR})
set(TAMO_DEVELOPMENT_PACKAGE libtamo-dev)
set(TAMO_PACKAGED_COMPONENTS Runtime Development)
if(TARGET docs)
  list(APPEND TAMO_PACKAGED_COMPONENTS Documentation)
endif()

# Debian wants its changelog compressed with gzip -9n, and the licence texts in the
# copyright file with blank lines written as " .".
set(TAMO_DEBIAN_DIR ${PROJECT_BINARY_DIR}/debian)
file(MAKE_DIRECTORY ${TAMO_DEBIAN_DIR})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/cmake/debian/changelog ${PROJECT_SOURCE_DIR}/cmake/debian/copyright.in ${PROJECT_SOURCE_DIR}/data/OFL.txt
  ${PROJECT_SOURCE_DIR}/LICENSE)
execute_process(COMMAND gzip -9nc
  INPUT_FILE ${PROJECT_SOURCE_DIR}/cmake/debian/changelog
  OUTPUT_FILE ${TAMO_DEBIAN_DIR}/changelog.gz
  COMMAND_ERROR_IS_FATAL ANY)
function(tamo_copyright_licence_text text variable)
  string(STRIP "${text}" text)
  # Twice, as one pass leaves every second of several blank lines in a row.
  string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" text "${text}")
  string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" text "${text}")
  string(REPLACE "\n" "\n " text " ${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()
file(READ ${PROJECT_SOURCE_DIR}/data/OFL.txt TAMO_OFL_TEXT)
tamo_copyright_licence_text("${TAMO_OFL_TEXT}" TAMO_OFL_TEXT)
# LICENSE holds the copyright line, the zlib licence and a note on the font; the copyright
# file names the holders in its own fields and takes the licence alone.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE TAMO_LICENSE_TEXT)
string(REGEX MATCH "This software is provided.*source distribution\\." TAMO_ZLIB_TEXT "${TAMO_LICENSE_TEXT}")
tamo_copyright_licence_text("${TAMO_ZLIB_TEXT}" TAMO_ZLIB_TEXT)
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/copyright.in ${TAMO_DEBIAN_DIR}/copyright @ONLY)

# Only the packages carry these; a plain install has OFL.txt beside the font image.
foreach(component ${TAMO_PACKAGED_COMPONENTS})
  string(TOUPPER ${component} upper)
  install(FILES ${TAMO_DEBIAN_DIR}/changelog.gz ${TAMO_DEBIAN_DIR}/copyright
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${TAMO_${upper}_PACKAGE}
    COMPONENT ${component} EXCLUDE_FROM_ALL)
endforeach()
# Debian's register of documentation, by the paths under the packages' prefix, /usr.
if(TARGET docs)
  install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/doc-base DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base
    RENAME ${TAMO_DOCUMENTATION_PACKAGE} COMPONENT Documentation EXCLUDE_FROM_ALL)
endif()

set(CPACK_PACKAGE_NAME tamo)
set(CPACK_PACKAGE_VENDOR "Tamo developers")
set(CPACK_PACKAGE_CONTACT ${TAMO_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Installed into the staging directory through DESTDIR, so that the install sees the
# packages' prefix, /usr, which tamo.pc names.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX ${CPACK_PACKAGING_INSTALL_PREFIX})
# Not stripped when installed: the debug-symbols package below takes the debug information
# out of the library, and strips it.
set(CPACK_STRIP_FILES OFF)
set(CPACK_COMPONENTS_ALL ${TAMO_PACKAGED_COMPONENTS})
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS Runtime)

# `cmake --build <build> --target package` makes the same packages.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

# The first line of a description is its synopsis; the packages share the paragraph.
set(TAMO_PACKAGE_ABOUT "Tamo runs a game's tasks in priority order every frame, draws polygons and
text with OpenGL, plays sounds and music through SDL_mixer, reads the keyboard
and two joysticks through virtual controllers, and keeps the player's settings.")

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${TAMO_RUNTIME_PACKAGE})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
# dpkg-shlibdeps names the libraries' packages, FreeType's, HarfBuzz's and fontconfig's among
# them; libunibreak is compiled in.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
# Font patterns such as "sans-serif" and fallback for Japanese text find these on a fresh
# install.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_RECOMMENDS "fonts-noto-cjk | fonts-ipaexfont-gothic, fonts-dejavu-core | fonts-noto-core")
# Games built against the library depend on the version they were built with, or later.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# Debian runs ldconfig through this trigger; CPack also calls it from the maintainer scripts.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/cmake/debian/triggers)
# libtamo1-dbgsym: the debug information that the stripped library leaves out, found by its
# build id, so that a player's backtrace names Tamo's own functions.
set(CPACK_DEBIAN_RUNTIME_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "small framework for 2D games on SDL 1.2 and OpenGL
${TAMO_PACKAGE_ABOUT}

This package holds the shared library and its built-in font image.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${TAMO_DEVELOPMENT_PACKAGE})
# Strips the programs of libtamo-dev (tamo-compare-png) as the library is stripped, their
# debug information going to libtamo-dev-dbgsym.
set(CPACK_DEBIAN_DEVELOPMENT_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
# Programs of this package link the library of the build tree, which no installed
# package owns yet; they depend on it through the exact libtamo1 version above.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR})
# tamo-run's --headless starts a private Xvfb; tamo-pack sets run paths with patchelf, and
# writes a page's zip (--web) with Python's zipfile, which whoever builds pages has, as
# Debian's Emscripten depends on python3.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_RECOMMENDS "xvfb, patchelf, python3")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SUGGESTS ${TAMO_DOCUMENTATION_PACKAGE})
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION "small framework for 2D games on SDL 1.2 and OpenGL - development files
${TAMO_PACKAGE_ABOUT}

This package holds the headers, the CMake package Tamo, the pkg-config
file tamo.pc and tamo-run, which records, replays and photographs a game's
run, headless if need be, on a private X server that tamo-xvfb starts;
tamo-new, which writes a new game project with its replay test,
tamo-compare-png, which compares its pictures, and tamo-pack, which makes
a download of a game for players, or a zip of its web page for a game
portal.")

set(CPACK_DEBIAN_DOCUMENTATION_PACKAGE_NAME ${TAMO_DOCUMENTATION_PACKAGE})
set(CPACK_DEBIAN_DOCUMENTATION_PACKAGE_SECTION doc)
set(CPACK_DEBIAN_DOCUMENTATION_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DOCUMENTATION_DESCRIPTION "small framework for 2D games on SDL 1.2 and OpenGL - documentation
${TAMO_PACKAGE_ABOUT}

This package holds the guide for game programmers, the examples (small games
of one feature each, to build against libtamo-dev) and the API reference in
HTML, under /usr/share/doc/${TAMO_DOCUMENTATION_PACKAGE}/.")

include(CPack)
