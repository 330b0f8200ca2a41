# tamo_add_unibreak(TARGET DIRECTORY)
# libunibreak 6.1, compiled from Debian 13's source (unpacked under DIRECTORY) into a static
# library that the font engine links on every platform, so that lines and graphemes break alike
# everywhere: Debian 12's 1.1 breaks before small kana, which Unicode's rules forbid, and has
# no grapheme breaking; 6.1 follows Unicode 15.1. Compiled in rather than taken from the
# system, whose ICU it replaces at a hundredth of the size.
function(tamo_add_unibreak target directory)
  execute_process(
    COMMAND ${PROJECT_SOURCE_DIR}/tools/web-sources.sh ${directory} libunibreak/trixie
    OUTPUT_VARIABLE source_dir OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  # The library's own list (src/Makefile.am) less word breaking, which nothing here asks for.
  set(sources unibreakbase unibreakdef linebreak linebreakdata linebreakdef eastasianwidthdef emojidef graphemebreak)
  list(TRANSFORM sources PREPEND ${source_dir}/src/)
  list(TRANSFORM sources APPEND .c)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} SYSTEM PUBLIC ${source_dir}/src)
  # Another project's code, whose warnings are its own.
  target_compile_options(${target} PRIVATE -w)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()
