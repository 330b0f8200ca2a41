# The web build, configured by Emscripten's toolchain (emcmake, or tools/web.sh): Tamo as a
# static library, linked into each game's WebAssembly module, and each game as a page of its
# own. Emscripten brings SDL 1.2, SDL_mixer and OpenGL 1 (emulated over WebGL) as JavaScript;
# zlib and libpng are compiled here, and FreeType, HarfBuzz and libunibreak for the pages that
# draw text (cmake/WebFontEngine.cmake), all from Debian's source packages, unpacked into the
# build tree once and kept there.

set(TAMO_WEB_DIR ${PROJECT_SOURCE_DIR}/web)
set(TAMO_WEB_DEPS_DIR ${PROJECT_BINARY_DIR}/deps CACHE PATH "Where the web build keeps Debian's sources of zlib and libpng")
execute_process(
  COMMAND ${PROJECT_SOURCE_DIR}/tools/web-sources.sh ${TAMO_WEB_DEPS_DIR} zlib libpng1.6
  OUTPUT_VARIABLE unpacked OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" unpacked "${unpacked}")
list(GET unpacked 0 TAMO_ZLIB_SOURCE_DIR)
list(GET unpacked 1 TAMO_LIBPNG_SOURCE_DIR)

# Every game's link, and every tool's, goes through a launcher that gives Debian's emcc the
# path of Node modules where the JavaScript parser of its optimiser lies, and with TAMO_WERROR
# fails the link on a warning of Asyncify's, as the compiler fails on its own. A game's link
# also names what it links (tamo_add_web_game).
set(TAMO_WEB_LINKER_LAUNCHER ${PROJECT_SOURCE_DIR}/tools/web-link.sh)
if(TAMO_WERROR)
  list(APPEND TAMO_WEB_LINKER_LAUNCHER --werror)
endif()

# Optimised for size and speed alike: the page is downloaded before it plays, so without
# the debug information of the desktop's default build type. The library's parts take it
# whatever the build type; the games of this tree (the demo, the examples, the tests and the
# benchmark) take it from the default build type, as the desktop's do.
set(TAMO_WEB_OPTIMISATION -O2)
# The module's own optimiser, after Asyncify, for size: hello's module is smaller than at -O2,
# with held drawing and an idle frame as fast (bench/web/run-web-bench.sh prints both).
set(TAMO_WEB_LINK_OPTIMISATION -Oz)
foreach(language C CXX)
  set(CMAKE_${language}_FLAGS_RELWITHDEBINFO "${TAMO_WEB_OPTIMISATION}")
endforeach()

set(zlib_sources adler32 compress crc32 deflate infback inffast inflate inftrees trees uncompr zutil)
list(TRANSFORM zlib_sources PREPEND ${TAMO_ZLIB_SOURCE_DIR}/)
list(TRANSFORM zlib_sources APPEND .c)
add_library(tamo_web_zlib STATIC ${zlib_sources})
target_include_directories(tamo_web_zlib SYSTEM PUBLIC $<BUILD_INTERFACE:${TAMO_ZLIB_SOURCE_DIR}>)
target_compile_options(tamo_web_zlib PRIVATE ${TAMO_WEB_OPTIMISATION} -w)
target_compile_definitions(tamo_web_zlib PRIVATE HAVE_UNISTD_H HAVE_STDARG_H)

# libpng's prebuilt configuration is its full one, as Debian builds it.
set(TAMO_LIBPNG_CONFIG_DIR ${PROJECT_BINARY_DIR}/generated/libpng)
configure_file(${TAMO_LIBPNG_SOURCE_DIR}/scripts/pnglibconf.h.prebuilt ${TAMO_LIBPNG_CONFIG_DIR}/pnglibconf.h COPYONLY)
set(libpng_sources png pngerror pngget pngmem pngpread pngread pngrio pngrtran pngrutil pngset pngtrans pngwio
  pngwrite pngwtran pngwutil)
list(TRANSFORM libpng_sources PREPEND ${TAMO_LIBPNG_SOURCE_DIR}/)
list(TRANSFORM libpng_sources APPEND .c)
add_library(tamo_web_png STATIC ${libpng_sources})
target_include_directories(tamo_web_png SYSTEM PUBLIC $<BUILD_INTERFACE:${TAMO_LIBPNG_SOURCE_DIR}>
  $<BUILD_INTERFACE:${TAMO_LIBPNG_CONFIG_DIR}>)
target_compile_options(tamo_web_png PRIVATE ${TAMO_WEB_OPTIMISATION} -w)
target_link_libraries(tamo_web_png PUBLIC tamo_web_zlib)

include(cmake/WebFontEngine.cmake)

# The library's own sources, compiled as the library.
function(tamo_web_library_part target)
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<BUILD_INTERFACE:${TAMO_GENERATED_INCLUDE_DIR}> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
    PRIVATE ${PROJECT_SOURCE_DIR}/Tamo)
  target_compile_options(${target} PRIVATE ${TAMO_WEB_OPTIMISATION} -Wall -Wextra -Wshadow -Wconversion
    -Wsign-conversion -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/Tamo/=)
  if(TAMO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_compile_definitions(${target} PRIVATE TAMO_BUILDING_LIBRARY)
  target_compile_features(${target} PUBLIC cxx_std_17)
  # Tamo reports a failed start with an exception that the game's main catches; Emscripten
  # leaves exceptions uncatchable unless the library and the game are built for them.
  target_compile_options(${target} PUBLIC -fexceptions)
  # WebAssembly's bulk memory (every browser since 2021): without it, Emscripten copies a
  # block of 512 bytes or more, a Polygon passed to drawPolygon among them, in a call out to
  # JavaScript, a third of the time of a held sprite.
  target_compile_options(${target} PUBLIC -mbulk-memory)
endfunction()

# The fonts a page that draws text ships, for patterns and fallback (no fontconfig there):
# Debian's DejaVu Sans for Latin, Greek and Cyrillic, and IPAex Gothic for Japanese, each at
# its path on Debian, in the order fallback walks them, each with the package that holds it.
set(TAMO_WEB_DEFAULT_FONTS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf)
set(TAMO_WEB_DEFAULT_FONT_PACKAGES fonts-dejavu-core fonts-ipaexfont-gothic)

add_library(tamo_web_font_engine STATIC ${TAMO_FONT_ENGINE_FILES})
tamo_web_library_part(tamo_web_font_engine)
list(JOIN TAMO_WEB_DEFAULT_FONTS "\",\"" default_fonts)
target_compile_definitions(tamo_web_font_engine PRIVATE "TAMO_WEB_DEFAULT_FONTS=\"${default_fonts}\"")
target_link_libraries(tamo_web_font_engine PRIVATE tamo_web_harfbuzz tamo_web_freetype tamo_web_unibreak)
add_library(tamo_web_built_in_text STATIC ${TAMO_BUILT_IN_TEXT_FILES})
tamo_web_library_part(tamo_web_built_in_text)

add_library(tamo STATIC ${TAMO_LIBRARY_FILES} ${TAMO_BUILT_IN_FONT_SOURCE})
add_library(Tamo::Tamo ALIAS tamo)
tamo_web_library_part(tamo)
target_link_libraries(tamo PRIVATE tamo_web_png)
# The game's TAMO_WEB_TEXT property (tamo_add_web_game's TEXT) chooses its text: the font
# engine, or the built-in font alone, which keeps the engine's size out of the other pages.
target_link_libraries(tamo INTERFACE
  $<IF:$<BOOL:$<TARGET_PROPERTY:TAMO_WEB_TEXT>>,$<TARGET_NAME:tamo_web_font_engine>,$<TARGET_NAME:tamo_web_built_in_text>>)

# What every game's module is linked with:
# - the legacy GL emulation, for Tamo's OpenGL 1 drawing;
# - Asyncify, so that run() and wait() sleep as on the desktop, run() returns when the game
#   quits, and the game's main stays as it is. Asyncify instruments every function that may
#   be on the stack when a sleep begins: the game's own code, and of the library only the
#   frame loop and the task passes that call the game back. The rest of the library and the
#   libraries under it never call a game, and are left out: the whole of them instrumented
#   makes hello's module much larger. The font engine's modules call each other through
#   tables of functions, which Asyncify takes for calls that may sleep: left out as well,
#   they keep the text example's module much smaller. The frame pacer's two sleeps are
#   called from the frame loop alone, and the module's optimiser inlines them there before
#   Asyncify runs, so only the loop's own names are listed: Asyncify warns of every name
#   that matches nothing, and with TAMO_WERROR the link fails on it (tools/web-link.sh);
# - the runtime's exit at the end of main, so that the library unloads as on the desktop.
set(TAMO_WEB_NEVER_SLEEPING "Tamo::*" "std::*" "png_*" "inflate*" "deflate*" "__*")
set(TAMO_WEB_FONT_ENGINE_NEVER_SLEEPING "FT_*" "ft_*" "tt_*" "TT_*" "af_*" "cff_*" "cf2_*" "ps_*" "psh_*" "t1_*"
  "sfnt_*" "gray_*" "hb_*" "OT::*" "AAT::*" "CFF::*")
set(TAMO_WEB_SLEEPING "Tamo::SystemImpl::*" "Tamo::TaskMgrImpl::*")
list(JOIN TAMO_WEB_NEVER_SLEEPING "\",\"" never_sleeping)
list(JOIN TAMO_WEB_FONT_ENGINE_NEVER_SLEEPING "\",\"" engine_never_sleeping)
list(JOIN TAMO_WEB_SLEEPING "\",\"" sleeping)
# The engine's names only where it is linked: Asyncify warns of every name it does not find.
set(never_sleeping_with_text "-sASYNCIFY_REMOVE=[\"${never_sleeping}\",\"${engine_never_sleeping}\"]")
set(never_sleeping_without_text "-sASYNCIFY_REMOVE=[\"${never_sleeping}\"]")
string(REPLACE "," "$<COMMA>" never_sleeping_with_text "${never_sleeping_with_text}")
string(REPLACE "," "$<COMMA>" never_sleeping_without_text "${never_sleeping_without_text}")
set(has_text "$<BOOL:$<TARGET_PROPERTY:TAMO_WEB_TEXT>>")
set(TAMO_WEB_LINK_OPTIONS ${TAMO_WEB_LINK_OPTIMISATION} -fexceptions -mbulk-memory -sLEGACY_GL_EMULATION=1 -sASYNCIFY=1
  "$<${has_text}:${never_sleeping_with_text}>" "$<$<NOT:${has_text}>:${never_sleeping_without_text}>"
  "-sASYNCIFY_ADD=[\"${sleeping}\"]" -sASYNCIFY_STACK_SIZE=65536
  -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1 -sENVIRONMENT=web)
# The page's scripts, from the sources or from the installed package.
set(TAMO_WEB_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/tamo/web)
set(installed_web_dir $<INSTALL_PREFIX>/${TAMO_WEB_SHARE_DIR})
list(APPEND TAMO_WEB_LINK_OPTIONS
  "$<BUILD_INTERFACE:SHELL:--pre-js ${TAMO_WEB_DIR}/tamo-pre.js>"
  "$<INSTALL_INTERFACE:SHELL:--pre-js ${installed_web_dir}/tamo-pre.js>"
  "$<BUILD_INTERFACE:SHELL:--js-library ${TAMO_WEB_DIR}/tamo-library.js>"
  "$<INSTALL_INTERFACE:SHELL:--js-library ${installed_web_dir}/tamo-library.js>")
set_property(TARGET tamo APPEND PROPERTY INTERFACE_LINK_DEPENDS
  $<BUILD_INTERFACE:${TAMO_WEB_DIR}/tamo-pre.js> $<BUILD_INTERFACE:${TAMO_WEB_DIR}/tamo-library.js>
  $<INSTALL_INTERFACE:${installed_web_dir}/tamo-pre.js> $<INSTALL_INTERFACE:${installed_web_dir}/tamo-library.js>)
target_link_options(tamo INTERFACE ${TAMO_WEB_LINK_OPTIONS})

include(cmake/WebLicenses.cmake)
# What tamo_add_web_game takes from the library (cmake/TamoWebGame.cmake); the installed
# package sets the same of its own files.
list(TRANSFORM TAMO_WEB_DEFAULT_FONTS REPLACE "^(.+)$" "\\1@\\1" OUTPUT_VARIABLE default_font_files)
# The image tools (the demo's sprites, the tests' picture comparison) run at build and test
# time, under Node with the host's files: Node is Emscripten's own, and cross-compiled tools
# run through it (CMAKE_CROSSCOMPILING_EMULATOR, which emcmake sets).
# emcmake's emulator passes Node an option that Debian's Node no longer takes.
find_program(TAMO_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TAMO_NODE})
set_target_properties(tamo PROPERTIES TAMO_WEB_SHELL ${TAMO_WEB_DIR}/shell.html
  TAMO_WEB_DEFAULT_FONTS "${default_font_files}" TAMO_WEB_LINKER_LAUNCHER "${TAMO_WEB_LINKER_LAUNCHER}"
  TAMO_WEB_LICENSES ${TAMO_WEB_LICENSES_DIR} TAMO_WEB_PAGE_CHECK ${PROJECT_SOURCE_DIR}/tests/web/check-page.sh
  TAMO_WEB_COMPARE_PNG $<TARGET_FILE:tamo-compare-png> TAMO_WEB_NODE ${TAMO_NODE})
include(cmake/TamoWebGame.cmake)
add_library(PNG::PNG ALIAS tamo_web_png)
add_subdirectory(tools/images)
# The library-only build has the comparison alone.
foreach(tool tamo-demo-sprites tamo-xwd-to-png tamo-compare-png)
  if(NOT TARGET ${tool})
    continue()
  endif()
  # Compiled as the tool starts: Emscripten would fetch the module otherwise, and Node's
  # fetch takes no file names.
  target_link_options(${tool} PRIVATE ${TAMO_WEB_OPTIMISATION} -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1
    -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0)
  set_target_properties(${tool} PROPERTIES CXX_LINKER_LAUNCHER "${TAMO_WEB_LINKER_LAUNCHER}")
endforeach()
include(cmake/WebInstall.cmake)

if(TAMO_BUILD_TESTS)
  enable_testing()
  add_subdirectory(tests/web)
endif()
if(TAMO_BUILD_DEMO AND EXISTS ${PROJECT_SOURCE_DIR}/demo/CMakeLists.txt)
  add_subdirectory(demo)
endif()
if(TAMO_BUILD_EXAMPLES)
  add_subdirectory(examples)
endif()
if(TAMO_BUILD_BENCH)
  add_subdirectory(bench/web)
endif()
