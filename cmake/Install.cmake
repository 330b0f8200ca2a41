include(CMakePackageConfigHelpers)

set(TAMO_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tamo)

# Two components, split as Debian splits a shared library: what a game needs to run, and
# what a programmer needs to build one.
install(TARGETS tamo EXPORT TamoTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Runtime NAMELINK_COMPONENT Development)
install(FILES ${TAMO_PUBLIC_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/Tamo COMPONENT Development)
if(EXISTS ${TAMO_FONT_IMAGE})
  install(FILES ${TAMO_FONT_IMAGE} ${PROJECT_SOURCE_DIR}/data/OFL.txt
    DESTINATION ${CMAKE_INSTALL_DATADIR}/tamo COMPONENT Runtime)
endif()
install(EXPORT TamoTargets NAMESPACE Tamo:: DESTINATION ${TAMO_CMAKE_DIR} COMPONENT Development)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/TamoConfig.cmake.in
  ${PROJECT_BINARY_DIR}/TamoConfig.cmake INSTALL_DESTINATION ${TAMO_CMAKE_DIR}
  PATH_VARS CMAKE_INSTALL_DATADIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TamoConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TamoConfig.cmake ${PROJECT_BINARY_DIR}/TamoConfigVersion.cmake
  DESTINATION ${TAMO_CMAKE_DIR} COMPONENT Development)

# tamo.pc finds the prefix from its own place, so that an installed tree can be moved; a
# directory given as an absolute path stays where it was given.
if(IS_ABSOLUTE ${CMAKE_INSTALL_LIBDIR})
  set(TAMO_PC_PREFIX ${CMAKE_INSTALL_PREFIX})
else()
  file(RELATIVE_PATH TAMO_PC_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
  string(REGEX REPLACE "/$" "" TAMO_PC_PREFIX \${pcfiledir}/${TAMO_PC_PREFIX})
endif()
foreach(dir LIBDIR INCLUDEDIR DATADIR)
  if(IS_ABSOLUTE ${CMAKE_INSTALL_${dir}})
    set(TAMO_PC_${dir} ${CMAKE_INSTALL_${dir}})
  else()
    set(TAMO_PC_${dir} \${prefix}/${CMAKE_INSTALL_${dir}})
  endif()
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/cmake/tamo.pc.in ${PROJECT_BINARY_DIR}/tamo.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/tamo.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
  COMPONENT Development)
