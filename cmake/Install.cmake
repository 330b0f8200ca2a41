include(CMakePackageConfigHelpers)

set(TAMO_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tamo)

install(TARGETS tamo EXPORT TamoTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${TAMO_PUBLIC_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Tamo)
if(EXISTS ${TAMO_FONT_IMAGE})
  install(FILES ${TAMO_FONT_IMAGE} DESTINATION ${CMAKE_INSTALL_DATADIR}/tamo)
endif()
install(EXPORT TamoTargets NAMESPACE Tamo:: DESTINATION ${TAMO_CMAKE_DIR})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/TamoConfig.cmake.in
  ${PROJECT_BINARY_DIR}/TamoConfig.cmake INSTALL_DESTINATION ${TAMO_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TamoConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TamoConfig.cmake ${PROJECT_BINARY_DIR}/TamoConfigVersion.cmake
  DESTINATION ${TAMO_CMAKE_DIR})

configure_file(${PROJECT_SOURCE_DIR}/cmake/tamo.pc.in ${PROJECT_BINARY_DIR}/tamo.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/tamo.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
