# `cmake --install build/web --prefix P` (or tools/web.sh --install P): a web Tamo that any
# project's web build finds with find_package(Tamo), everything its pages need inside P.
# Debian's Emscripten makes its sysroot the default prefix, and finds packages only under it
# (CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY): a game finds a Tamo installed elsewhere with
# -DCMAKE_FIND_ROOT_PATH=P.
include(CMakePackageConfigHelpers)

set(TAMO_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tamo)
# The engine and every archive a page may link: the text library is chosen at the game's link.
set_target_properties(tamo PROPERTIES EXPORT_NAME Tamo)
install(TARGETS tamo tamo_web_font_engine tamo_web_built_in_text tamo_web_png tamo_web_zlib tamo_web_freetype
  tamo_web_harfbuzz tamo_web_unibreak EXPORT TamoTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${TAMO_PUBLIC_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Tamo)
install(FILES ${TAMO_FONT_IMAGE} ${PROJECT_SOURCE_DIR}/data/OFL.txt ${PROJECT_SOURCE_DIR}/LICENSE
  DESTINATION ${CMAKE_INSTALL_DATADIR}/tamo)
install(FILES ${TAMO_WEB_DIR}/shell.html ${TAMO_WEB_DIR}/tamo-pre.js ${TAMO_WEB_DIR}/tamo-library.js
  DESTINATION ${TAMO_WEB_SHARE_DIR})
# With the page player of Tamo's tests and the picture comparison, run by Node, for a game's
# tamo_add_web_picture_test.
install(PROGRAMS ${PROJECT_SOURCE_DIR}/tools/web-link.sh ${PROJECT_SOURCE_DIR}/tests/web/check-page.sh
  ${PROJECT_SOURCE_DIR}/tests/web/run-page.py DESTINATION ${TAMO_WEB_SHARE_DIR})
install(FILES $<TARGET_FILE:tamo-compare-png> $<TARGET_FILE_DIR:tamo-compare-png>/tamo-compare-png.wasm
  DESTINATION ${TAMO_WEB_SHARE_DIR})
install(FILES ${TAMO_WEB_DEFAULT_FONTS} DESTINATION ${TAMO_WEB_SHARE_DIR}/fonts)
install(DIRECTORY ${TAMO_WEB_LICENSES_DIR}/ DESTINATION ${TAMO_WEB_SHARE_DIR}/licenses)
install(EXPORT TamoTargets NAMESPACE Tamo:: DESTINATION ${TAMO_CMAKE_DIR})

# The default fonts, as tamo_add_web_game takes them: each installed FILE@its PATH in the page.
set(TAMO_WEB_INSTALLED_FONTS)
foreach(font ${TAMO_WEB_DEFAULT_FONTS})
  get_filename_component(name ${font} NAME)
  list(APPEND TAMO_WEB_INSTALLED_FONTS "\${PACKAGE_PREFIX_DIR}/${TAMO_WEB_SHARE_DIR}/fonts/${name}@${font}")
endforeach()
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/TamoWebConfig.cmake.in
  ${PROJECT_BINARY_DIR}/TamoConfig.cmake INSTALL_DESTINATION ${TAMO_CMAKE_DIR}
  PATH_VARS CMAKE_INSTALL_DATADIR TAMO_WEB_SHARE_DIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TamoConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TamoConfig.cmake ${PROJECT_BINARY_DIR}/TamoConfigVersion.cmake
  ${PROJECT_SOURCE_DIR}/cmake/TamoWebGame.cmake DESTINATION ${TAMO_CMAKE_DIR})
