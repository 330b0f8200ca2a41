# The Windows build (cmake/WindowsToolchain.cmake, or tools/windows.sh): tamo.dll and its
# import library, against the libraries that tools/windows-deps.sh cross-built from Debian's
# sources. Text finds its fonts in the fonts folder and beside the game, and its line breaks
# with libunibreak, as the web's does: Windows has neither fontconfig nor ICU's C API in a
# form that MinGW links.
find_library(TAMO_UNIBREAK_LIBRARY unibreak REQUIRED)
find_path(TAMO_UNIBREAK_INCLUDE_DIR linebreak.h PATH_SUFFIXES unibreak REQUIRED)
add_library(tamo_unibreak STATIC IMPORTED)
set_target_properties(tamo_unibreak PROPERTIES IMPORTED_LOCATION ${TAMO_UNIBREAK_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${TAMO_UNIBREAK_INCLUDE_DIR})
set(TAMO_TEXT_LIBRARIES PkgConfig::FREETYPE PkgConfig::HARFBUZZ tamo_unibreak)
