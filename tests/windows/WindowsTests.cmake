# The Windows build's tests: the games played under Wine (tools/windows-run.sh, the build's
# emulator), their pictures compared with the desktop's references. tools/windows.sh --test
# runs them one after another on one private X server, with one wineserver for the run.
set(TAMO_WINDOWS_TESTS_DIR ${PROJECT_SOURCE_DIR}/tests/windows)

# tamo_add_windows_picture_test(NAME GAME SOURCE_DIR FRAME [RECORDING])
# The .exe of the target GAME, played to FRAME (replaying RECORDING of SOURCE_DIR), gives the
# picture SOURCE_DIR/expected-windows.png, or where there is none SOURCE_DIR/expected.png.
function(tamo_add_windows_picture_test name game source frame)
  set(recording ${ARGN})
  add_test(NAME ${name} COMMAND ${TAMO_WINDOWS_TESTS_DIR}/check-picture.sh "${CMAKE_CROSSCOMPILING_EMULATOR}"
    $<TARGET_FILE:tamo-compare-png> $<TARGET_FILE:${game}> ${source} ${CMAKE_CURRENT_BINARY_DIR}/${name} ${frame}
    ${recording})
  # Wine's SDL_Quit takes 2 s once a GL window has been open.
  set_tests_properties(${name} PROPERTIES TIMEOUT 120)
endfunction()

# tamo.dll's exports are its own list's; ELF's baseline of libtamo.so does not apply.
add_test(NAME windows_exports_test COMMAND ${TAMO_WINDOWS_TESTS_DIR}/check-exports.sh $<TARGET_FILE:tamo>
  ${PROJECT_SOURCE_DIR}/cmake/tamo.dll.exports)

# A text scene recorded and replayed gives the same pictures, each written over an old one.
add_test(NAME windows_record_replay_test COMMAND ${TAMO_WINDOWS_TESTS_DIR}/check-record-replay.sh
  "${CMAKE_CROSSCOMPILING_EMULATOR}" $<TARGET_FILE:example-text> ${CMAKE_CURRENT_BINARY_DIR}/windows_record_replay_test
  10,60,90)
set_tests_properties(windows_record_replay_test PROPERTIES TIMEOUT 120)

# The settings across two runs: changed on the volume screen, saved over the old file, read
# back.
add_test(NAME windows_settings_test COMMAND ${TAMO_WINDOWS_TESTS_DIR}/check-settings.sh "${CMAKE_CROSSCOMPILING_EMULATOR}"
  $<TARGET_FILE:example-hello> "Tamo example: hello" ${CMAKE_CURRENT_BINARY_DIR}/windows_settings_test)
set_tests_properties(windows_settings_test PROPERTIES TIMEOUT 180)

# Sound through WASAPI on a null ALSA device, and the silent fallback without one.
add_test(NAME windows_audio_test COMMAND ${TAMO_WINDOWS_TESTS_DIR}/check-audio.sh "${CMAKE_CROSSCOMPILING_EMULATOR}"
  $<TARGET_FILE:example-audio> ${PROJECT_SOURCE_DIR}/examples/audio ${CMAKE_CURRENT_BINARY_DIR}/windows_audio_test 30)
set_tests_properties(windows_audio_test PROPERTIES TIMEOUT 180)

# The demo's download for players, unzipped and replayed.
add_test(NAME windows_pack_test COMMAND ${TAMO_WINDOWS_TESTS_DIR}/check-pack.sh "${CMAKE_CROSSCOMPILING_EMULATOR}"
  ${PROJECT_SOURCE_DIR}/bin/tamo-pack $<TARGET_FILE:tamo-demo> ${PROJECT_SOURCE_DIR}/demo
  ${CMAKE_CURRENT_BINARY_DIR}/windows_pack_test 250)
set_tests_properties(windows_pack_test PROPERTIES TIMEOUT 180)

# A game of tamo-new's, outside the tree, against the installed Windows Tamo.
add_test(NAME windows_installed_test COMMAND ${TAMO_WINDOWS_TESTS_DIR}/check-installed.sh
  "${CMAKE_CROSSCOMPILING_EMULATOR}" ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/windows_installed_test)
set_tests_properties(windows_installed_test PROPERTIES TIMEOUT 300)

# The twins' own cases, with GoogleTest cross-built from Debian's source of it, against the
# library's objects.
add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
add_executable(windows_twins_test ${TAMO_WINDOWS_TESTS_DIR}/TwinsTest.cpp $<TARGET_OBJECTS:tamo_objects>)
target_include_directories(windows_twins_test PRIVATE ${PROJECT_SOURCE_DIR}/Tamo)
target_link_libraries(windows_twins_test PRIVATE GTest::gtest_main $<TARGET_PROPERTY:tamo,LINK_LIBRARIES>)
add_test(NAME windows_twins_test COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:windows_twins_test>)
set_tests_properties(windows_twins_test PROPERTIES TIMEOUT 120)

# Text through the default fonts packed beside the game.
add_test(NAME windows_default_fonts_test COMMAND ${TAMO_WINDOWS_TESTS_DIR}/check-default-fonts.sh
  "${CMAKE_CROSSCOMPILING_EMULATOR}" $<TARGET_FILE:example-text> ${TAMO_WINDOWS_RUNTIME_DIR}
  ${PROJECT_SOURCE_DIR}/examples/text/expected-default-fonts.png ${CMAKE_CURRENT_BINARY_DIR}/windows_default_fonts_test 60)
set_tests_properties(windows_default_fonts_test PROPERTIES TIMEOUT 120)

# The games' subsystem and resources: the demo's name of its own, and an example's, which is
# its target's; both take Tamo's project version.
add_test(NAME windows_resources_test COMMAND ${TAMO_WINDOWS_TESTS_DIR}/check-resources.sh
  ${PROJECT_SOURCE_DIR}/cmake/windows-game/tamo.ico ${PROJECT_VERSION} "Windows GUI"
  $<TARGET_FILE:tamo-demo> "Star Catcher" $<TARGET_FILE:example-hello> example-hello)

# A GUI game's precondition report, with no standard error to take it, in tamo.log.
add_executable(windows_report_game ${TAMO_WINDOWS_TESTS_DIR}/ReportGame.cpp)
target_link_libraries(windows_report_game PRIVATE Tamo::Tamo)
tamo_add_windows_game(windows_report_game)
add_test(NAME windows_error_log_test COMMAND ${TAMO_WINDOWS_TESTS_DIR}/check-error-log.sh
  "${CMAKE_CROSSCOMPILING_EMULATOR}" $<TARGET_FILE:windows_report_game> ${CMAKE_CURRENT_BINARY_DIR}/windows_error_log_test)
set_tests_properties(windows_error_log_test PROPERTIES TIMEOUT 120)

# system.ini where the game's folder cannot be written.
add_test(NAME windows_unwritable_folder_test COMMAND ${TAMO_WINDOWS_TESTS_DIR}/check-unwritable-folder.sh
  "${CMAKE_CROSSCOMPILING_EMULATOR}" $<TARGET_FILE:example-hello> ${CMAKE_CURRENT_BINARY_DIR}/windows_unwritable_folder_test)
set_tests_properties(windows_unwritable_folder_test PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)

# The save through links.
add_test(NAME windows_settings_links_test COMMAND ${TAMO_WINDOWS_TESTS_DIR}/check-settings-links.sh
  "${CMAKE_CROSSCOMPILING_EMULATOR}" $<TARGET_FILE:example-hello> ${CMAKE_CURRENT_BINARY_DIR}/windows_settings_links_test)
set_tests_properties(windows_settings_links_test PROPERTIES TIMEOUT 120)

# The desktop's wrapping table, and its paragraph of Japanese and Latin words, broken by the
# Windows build's libunibreak: the Latin letters through fallback to the default fonts, in
# "fonts" beside the test's .exe as beside a game's. The fonts are read from the source tree
# through Wine's drive Z:, the root of the Unix file system.
set(text_test_dir ${CMAKE_CURRENT_BINARY_DIR}/windows_text_test)
add_executable(windows_text_test ${PROJECT_SOURCE_DIR}/tests/text/LineBreakTest.cpp $<TARGET_OBJECTS:tamo_objects>)
target_include_directories(windows_text_test PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/Tamo)
target_compile_definitions(windows_text_test PRIVATE TAMO_TEST_SOURCE_DIR="Z:${PROJECT_SOURCE_DIR}/tests")
target_link_libraries(windows_text_test PRIVATE GTest::gtest_main $<TARGET_PROPERTY:tamo,LINK_LIBRARIES>)
set_target_properties(windows_text_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${text_test_dir})
add_custom_command(TARGET windows_text_test POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory ${text_test_dir}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${TAMO_WINDOWS_DEFAULT_FONTS} ${text_test_dir}/fonts)
add_test(NAME windows_text_test COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:windows_text_test>)
set_tests_properties(windows_text_test PROPERTIES TIMEOUT 120)
