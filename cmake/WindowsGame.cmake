# tamo_add_windows_game, for Tamo's own tree and for the installed Windows Tamo, whose
# TamoConfig.cmake includes it from beside itself, with the files in windows-game/.
#
# tamo_add_windows_game(TARGET [NAME TEXT] [VERSION X.Y.Z])
# Makes the game TARGET a program of Windows' GUI subsystem, which opens no console window
# when the player double-clicks it: errors show in showError's box, and the lines that the
# library writes to standard error go to tamo.log beside system.ini (a console would not
# stay open to read them). Its .exe carries Tamo's icon, a version resource with NAME (the
# target's name without it) and VERSION (the calling project's version, 0 without one), the
# version that tamo-pack --windows names the download with, and a manifest that declares it
# aware of the display's scale per monitor, with the system's scale as the fallback, and
# UTF-8 as its code page. A game configured with -DTAMO_WINDOWS_CONSOLE=ON is a console
# program instead, for development: the library's lines appear in the console it starts in.
option(TAMO_WINDOWS_CONSOLE "Build the games as console programs, which write Tamo's reports to the console" OFF)
function(tamo_add_windows_game target)
  cmake_parse_arguments(PARSE_ARGV 1 GAME "" "NAME;VERSION" "")
  set(files ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/windows-game)
  set(GAME_FILE ${target})
  if(NOT GAME_NAME)
    set(GAME_NAME ${target})
  endif()
  if(NOT GAME_VERSION)
    set(GAME_VERSION ${PROJECT_VERSION})
  endif()
  if(NOT GAME_VERSION)
    set(GAME_VERSION 0)
  endif()
  # VERSIONINFO's numbers are four, of 16 bits each.
  string(REGEX MATCHALL "[0-9]+" numbers ${GAME_VERSION})
  list(APPEND numbers 0 0 0 0)
  list(SUBLIST numbers 0 4 numbers)
  list(JOIN numbers "," GAME_VERSION_NUMBERS)
  set(GAME_ICON ${files}/tamo.ico)
  set(GAME_MANIFEST ${files}/game.manifest)
  set(resources ${CMAKE_CURRENT_BINARY_DIR}/${target}-resources.rc)
  configure_file(${files}/game.rc.in ${resources} @ONLY)
  set_property(SOURCE ${resources} TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS ${GAME_ICON} ${GAME_MANIFEST})
  target_sources(${target} PRIVATE ${resources})
  if(NOT TAMO_WINDOWS_CONSOLE)
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  endif()
endfunction()
