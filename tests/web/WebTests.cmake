# The web build's tests: pages played in headless Chromium (tests/web/run-page.py), their
# pictures compared by the web build's own tamo-compare-png, which runs under Node.
set(TAMO_WEB_TESTS_DIR ${PROJECT_SOURCE_DIR}/tests/web)

# tamo_add_web_picture_test(NAME PAGE SOURCE_DIR FRAME [RECORDING])
# The game's PAGE, played to FRAME (replaying RECORDING of SOURCE_DIR), gives the picture
# SOURCE_DIR/expected-web.png.
function(tamo_add_web_picture_test name page source frame)
  set(recording ${ARGN})
  add_test(NAME ${name} COMMAND ${TAMO_WEB_TESTS_DIR}/check-page.sh "${CMAKE_CROSSCOMPILING_EMULATOR}"
    $<TARGET_FILE:tamo-compare-png> ${page} ${source}
    ${CMAKE_CURRENT_BINARY_DIR}/${name} ${frame} ${recording})
  set_tests_properties(${name} PROPERTIES TIMEOUT 180)
endfunction()
