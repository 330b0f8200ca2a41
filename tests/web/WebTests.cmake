# The web build's tests: pages played in headless Chromium (tests/web/run-page.py). The
# pictures are compared by tamo-compare-png of a desktop build, which the web build cannot
# make itself; TAMO_COMPARE_PNG names it (tools/web.sh --test builds it in build/normal).
set(TAMO_COMPARE_PNG ${PROJECT_SOURCE_DIR}/build/normal/tools/images/tamo-compare-png CACHE FILEPATH
  "tamo-compare-png of a desktop build, for the web build's picture tests")
set(TAMO_WEB_TESTS_DIR ${PROJECT_SOURCE_DIR}/tests/web)

# tamo_add_web_picture_test(NAME PAGE SOURCE_DIR FRAME [RECORDING])
# The game's PAGE, played to FRAME (replaying RECORDING of SOURCE_DIR), gives the picture
# SOURCE_DIR/expected-web.png.
function(tamo_add_web_picture_test name page source frame)
  set(recording ${ARGN})
  add_test(NAME ${name} COMMAND ${TAMO_WEB_TESTS_DIR}/check-page.sh ${TAMO_COMPARE_PNG} ${page} ${source}
    ${CMAKE_CURRENT_BINARY_DIR}/${name} ${frame} ${recording})
  set_tests_properties(${name} PROPERTIES TIMEOUT 180)
endfunction()
