# tamo_add_web_game and tamo_add_web_picture_test, for Tamo's own tree and for the installed
# web package alike. They take all they need from Tamo::Tamo's TAMO_WEB_* properties (the
# page's shell, the default fonts, the link's launcher, the licence texts, the page player
# and the picture comparison), which the build tree (cmake/Web.cmake) and the installed
# package (TamoWebConfig.cmake.in) set, so that they work from any project's scope.

# tamo_add_web_game(TARGET [TEXT] [ASSETS FILE_OR_DIRECTORY...] [ASSETS_AT_TOP] [TITLE TEXT])
# Makes the game TARGET a page: TARGET.html (Tamo's page: the canvas, a click that starts the
# game and its sound, a line for errors), TARGET.js, TARGET.wasm and, when there are assets,
# TARGET.data, which holds each file named, at the top of the game's current directory, and
# each directory named under its own name, so that the game finds them where it finds them on
# the desktop; with ASSETS_AT_TOP, a directory's files land at the top instead. TEXT links the
# font engine, for loadFont and the text it draws, and packs the default fonts into
# TARGET.data; without it only the built-in font draws. Beside the page, TARGET.linked names
# what the module links and where the licence texts lie, for tamo-pack --web.
function(tamo_add_web_game target)
  cmake_parse_arguments(PARSE_ARGV 1 GAME "TEXT;ASSETS_AT_TOP" "TITLE" "ASSETS")
  foreach(property SHELL DEFAULT_FONTS LINKER_LAUNCHER LICENSES)
    get_target_property(web_${property} Tamo::Tamo TAMO_WEB_${property})
  endforeach()
  if(NOT GAME_TITLE)
    set(GAME_TITLE ${target})
  endif()
  get_target_property(directory ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT directory)
    set(directory ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  set_target_properties(${target} PROPERTIES SUFFIX .js
    CXX_LINKER_LAUNCHER "${web_LINKER_LAUNCHER};--linked;${directory}/${target}.linked;--licenses;${web_LICENSES}")
  if(GAME_TEXT)
    set_target_properties(${target} PROPERTIES TAMO_WEB_TEXT ON)
    # Each font FILE@PATH: the file, and the path where the page keeps it.
    foreach(font ${web_DEFAULT_FONTS})
      target_link_options(${target} PRIVATE "SHELL:--preload-file ${font}")
      string(REGEX REPLACE "@[^@]*$" "" file ${font})
      set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${file})
    endforeach()
  endif()
  foreach(asset ${GAME_ASSETS})
    get_filename_component(path ${asset} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(name ${path} NAME)
    if(IS_DIRECTORY ${path} AND GAME_ASSETS_AT_TOP)
      set(name "")
    endif()
    target_link_options(${target} PRIVATE "SHELL:--preload-file ${path}@/${name}")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${path})
  endforeach()
  set(TAMO_PAGE_TITLE ${GAME_TITLE})
  set(TAMO_PAGE_SCRIPT ${target}.js)
  configure_file(${web_SHELL} ${directory}/${target}.html @ONLY)
endfunction()

# tamo_add_web_picture_test(NAME PAGE SOURCE_DIR FRAME [RECORDING])
# A test: the game's PAGE, played in headless Chromium to FRAME (replaying RECORDING of
# SOURCE_DIR), gives the picture SOURCE_DIR/expected-web.png, pixel for pixel. New pictures:
# TAMO_UPDATE_EXAMPLES=1 ctest -R NAME.
function(tamo_add_web_picture_test name page source frame)
  set(recording ${ARGN})
  foreach(property PAGE_CHECK COMPARE_PNG NODE)
    get_target_property(web_${property} Tamo::Tamo TAMO_WEB_${property})
  endforeach()
  add_test(NAME ${name} COMMAND ${web_PAGE_CHECK} ${web_NODE} ${web_COMPARE_PNG} ${page} ${source}
    ${CMAKE_CURRENT_BINARY_DIR}/${name} ${frame} ${recording})
  set_tests_properties(${name} PROPERTIES TIMEOUT 180)
endfunction()
