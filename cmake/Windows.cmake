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

# The default set of fonts that a game ships in the folder "fonts" beside its .exe, for
# patterns and fallback where the fonts folder has none to give: the web's, Debian's DejaVu
# Sans for Latin, Greek and Cyrillic and IPAex Gothic for Japanese, in the order fallback walks
# them.
set(TAMO_WINDOWS_DEFAULT_FONTS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf)
set(names "")
foreach(font ${TAMO_WINDOWS_DEFAULT_FONTS})
  get_filename_component(name ${font} NAME)
  list(APPEND names "\"${name}\"")
endforeach()
list(JOIN names "," names)
set_source_files_properties(${PROJECT_SOURCE_DIR}/Tamo/Impl/Text/FontCatalogueWindows.cpp PROPERTIES
  COMPILE_DEFINITIONS "TAMO_WINDOWS_DEFAULT_FONTS=${names}")

# tamo_windows_library(TARGET)
# tamo.dll, beside libtamo.dll.a, the import library that -ltamo finds. The stack protector's
# checks are GCC's libssp on Windows, which MinGW's C runtime does not hold.
function(tamo_windows_library target)
  set_target_properties(${target} PROPERTIES PREFIX "")
  target_link_libraries(${target} PRIVATE ssp)
endfunction()

if(TAMO_BUILD_TESTS)
  include(tests/windows/WindowsTests.cmake)
endif()
