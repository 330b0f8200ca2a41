# The Windows build (cmake/WindowsToolchain.cmake, or tools/windows.sh): tamo.dll and its
# import library, against the libraries that tools/windows-deps.sh cross-built from Debian's
# sources. Text finds its fonts in the fonts folder and beside the game: Windows has no
# fontconfig.
set(TAMO_TEXT_LIBRARIES PkgConfig::FREETYPE PkgConfig::HARFBUZZ tamo_unibreak)
# libFLAC is static here, and its headers would otherwise declare it a DLL's.
add_compile_definitions(FLAC__NO_DLL)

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

# The games' own resources and subsystem, also for games against an installed Tamo.
include(${CMAKE_CURRENT_LIST_DIR}/WindowsGame.cmake)

# tamo_windows_library(TARGET)
# tamo.dll, beside libtamo.dll.a, the import library that -ltamo finds. The stack protector's
# checks are GCC's libssp on Windows, which MinGW's C runtime does not hold.
function(tamo_windows_library target)
  set_target_properties(${target} PROPERTIES PREFIX "")
  target_link_libraries(${target} PRIVATE ssp)
endfunction()

# What a game's download carries beside its .exe (tamo-pack --windows): tamo.dll, the DLLs it
# loads (sdl12-compat's SDL.dll, the SDL2.dll that it loads in turn, and MinGW's C++ runtime,
# shared by tamo.dll and the game: one runtime for the exceptions and the standard library's
# objects that pass between them), the default fonts, and every licence. Kept together in the
# build tree, and installed with Tamo.
set(TAMO_WINDOWS_RUNTIME_DIR ${PROJECT_BINARY_DIR}/windows-runtime CACHE INTERNAL "")
set(runtime_dlls ${TAMO_WINDOWS_PREFIX}/bin/SDL.dll ${TAMO_WINDOWS_PREFIX}/bin/SDL2.dll)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libssp-0.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE path
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE ${path})
    message(FATAL_ERROR "MinGW's ${dll} was not found")
  endif()
  list(APPEND runtime_dlls ${path})
endforeach()
file(GLOB library_licences ${TAMO_WINDOWS_PREFIX}/share/licenses/*.txt)
file(GLOB unibreak_licence ${TAMO_DEPS_DIR}/libunibreak-*/LICENCE)
set(runtime_licences
  ${library_licences}
  ${unibreak_licence}=libunibreak.txt
  /usr/share/doc/gcc-mingw-w64-base/copyright=mingw-w64-gcc-runtime.txt
  /usr/share/doc/mingw-w64-common/copyright=mingw-w64-winpthreads.txt
  /usr/share/doc/fonts-dejavu-core/copyright=fonts-dejavu-core.txt
  /usr/share/doc/fonts-ipaexfont-gothic/copyright=fonts-ipaexfont-gothic.txt
  ${PROJECT_SOURCE_DIR}/LICENSE=tamo.txt)
set(commands COMMAND ${CMAKE_COMMAND} -E rm -rf ${TAMO_WINDOWS_RUNTIME_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TAMO_WINDOWS_RUNTIME_DIR}/licenses ${TAMO_WINDOWS_RUNTIME_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:tamo> ${runtime_dlls} ${TAMO_WINDOWS_RUNTIME_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${TAMO_WINDOWS_DEFAULT_FONTS} ${TAMO_WINDOWS_RUNTIME_DIR}/fonts)
foreach(licence ${runtime_licences})
  string(REPLACE "=" ";" parts ${licence})
  list(GET parts 0 file)
  list(LENGTH parts count)
  if(count EQUAL 2)
    list(GET parts 1 name)
  else()
    get_filename_component(name ${file} NAME)
  endif()
  list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy ${file} ${TAMO_WINDOWS_RUNTIME_DIR}/licenses/${name})
endforeach()
add_custom_target(tamo-windows-runtime ALL ${commands} DEPENDS tamo
  COMMENT "Gathering what a Windows game's download carries")
install(DIRECTORY ${TAMO_WINDOWS_RUNTIME_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tamo/windows-runtime
  COMPONENT Runtime)
# A game outside the tree is built with it (cmake/WindowsToolchain.cmake says how).
install(FILES ${PROJECT_SOURCE_DIR}/cmake/WindowsToolchain.cmake DESTINATION ${CMAKE_INSTALL_DATADIR}/tamo
  COMPONENT Development)

if(TAMO_BUILD_TESTS)
  include(tests/windows/WindowsTests.cmake)
endif()
