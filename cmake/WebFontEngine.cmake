# The web build's font engine, compiled from Debian's sources as zlib and libpng are: FreeType
# (the drivers and renderers of TrueType and OpenType fonts, zlib for WOFF), HarfBuzz from its
# one-file build with FreeType's font functions, and libunibreak's line breaking, compiled as
# the desktop's (cmake/Unibreak.cmake). They are linked only into the pages of games that draw
# text (tamo_add_web_game's TEXT).
execute_process(
  COMMAND ${PROJECT_SOURCE_DIR}/tools/web-sources.sh ${TAMO_WEB_DEPS_DIR} freetype harfbuzz
  OUTPUT_VARIABLE unpacked OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" unpacked "${unpacked}")
list(GET unpacked 0 TAMO_FREETYPE_SOURCE_DIR)
list(GET unpacked 1 TAMO_HARFBUZZ_SOURCE_DIR)

# FreeType with Debian's options (ftoption.h as Debian patches it) and only the modules that
# outline fonts need, with the stroker of text's outlines; the light hinting that Tamo renders with is the auto-hinter's.
set(TAMO_FREETYPE_CONFIG_DIR ${PROJECT_BINARY_DIR}/generated/freetype)
# Written only when it changes, so that a second configuration compiles nothing again.
file(CONFIGURE OUTPUT ${TAMO_FREETYPE_CONFIG_DIR}/tamo-ftmodule.h CONTENT [[
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
]])
set(freetype_sources base/ftsystem base/ftinit base/ftdebug base/ftbase base/ftbitmap base/ftglyph base/ftmm base/ftstroke
  autofit/autofit truetype/truetype cff/cff psaux/psaux psnames/psnames pshinter/pshinter sfnt/sfnt smooth/smooth
  raster/raster gzip/ftgzip)
list(TRANSFORM freetype_sources PREPEND ${TAMO_FREETYPE_SOURCE_DIR}/src/)
list(TRANSFORM freetype_sources APPEND .c)
add_library(tamo_web_freetype STATIC ${freetype_sources})
target_include_directories(tamo_web_freetype SYSTEM PUBLIC $<BUILD_INTERFACE:${TAMO_FREETYPE_SOURCE_DIR}/include>
  PRIVATE ${TAMO_FREETYPE_CONFIG_DIR})
target_compile_definitions(tamo_web_freetype PRIVATE FT2_BUILD_LIBRARY "FT_CONFIG_MODULES_H=<tamo-ftmodule.h>"
  FT_CONFIG_OPTION_SYSTEM_ZLIB)
target_compile_options(tamo_web_freetype PRIVATE ${TAMO_WEB_OPTIMISATION} -w)
target_link_libraries(tamo_web_freetype PRIVATE tamo_web_zlib)

# One thread in the page: HarfBuzz's locks are left out.
add_library(tamo_web_harfbuzz STATIC ${TAMO_HARFBUZZ_SOURCE_DIR}/src/harfbuzz.cc)
target_include_directories(tamo_web_harfbuzz SYSTEM PUBLIC $<BUILD_INTERFACE:${TAMO_HARFBUZZ_SOURCE_DIR}/src>)
target_compile_definitions(tamo_web_harfbuzz PRIVATE HAVE_FREETYPE HB_NO_MT)
target_compile_options(tamo_web_harfbuzz PRIVATE ${TAMO_WEB_OPTIMISATION} -fno-exceptions -fno-rtti -w)
target_link_libraries(tamo_web_harfbuzz PUBLIC tamo_web_freetype)

include(cmake/Unibreak.cmake)
tamo_add_unibreak(tamo_web_unibreak ${TAMO_WEB_DEPS_DIR})
target_compile_options(tamo_web_unibreak PRIVATE ${TAMO_WEB_OPTIMISATION})
