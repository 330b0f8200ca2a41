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
# Tamo's own licence travels with every copy of the library, also a plain install's, and
# tamo-pack puts it into a game's download.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/tamo COMPONENT Runtime)
install(EXPORT TamoTargets NAMESPACE Tamo:: DESTINATION ${TAMO_CMAKE_DIR} COMPONENT Development)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/TamoConfig.cmake.in
  ${PROJECT_BINARY_DIR}/TamoConfig.cmake INSTALL_DESTINATION ${TAMO_CMAKE_DIR}
  PATH_VARS CMAKE_INSTALL_DATADIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TamoConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TamoConfig.cmake ${PROJECT_BINARY_DIR}/TamoConfigVersion.cmake
  DESTINATION ${TAMO_CMAKE_DIR} COMPONENT Development)
if(WIN32)
  # tamo_add_windows_game, which TamoConfig.cmake includes where it lies beside it.
  install(FILES ${PROJECT_SOURCE_DIR}/cmake/WindowsGame.cmake DESTINATION ${TAMO_CMAKE_DIR} COMPONENT Development)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/cmake/windows-game DESTINATION ${TAMO_CMAKE_DIR} COMPONENT Development)
endif()

# tamo.pc names its directories by absolute path, from the prefix of the install
# (`cmake --install --prefix`, /usr for the packages), as Debian's own .pc files do: only so
# can pkg-config drop -I/usr/include and -L/usr/lib/<triplet>. The prefix is known only when
# installing, so it is written then; an installed tree is not moved, but installed again.
foreach(dir LIBDIR INCLUDEDIR DATADIR)
  if(IS_ABSOLUTE ${CMAKE_INSTALL_${dir}})
    set(TAMO_PC_${dir} ${CMAKE_INSTALL_${dir}})
  else()
    set(TAMO_PC_${dir} \${prefix}/${CMAKE_INSTALL_${dir}})
  endif()
endforeach()
set(TAMO_PC_PREFIX @TAMO_PC_PREFIX@)
# The text libraries go in Libs.private, not Requires.private: pkg-config adds a private
# requirement's include directories to --cflags, which a game, whose headers never include
# them, does not need, and which would make libtamo-dev depend on their -dev packages.
set(TAMO_PC_LIBS_PRIVATE)
foreach(library FREETYPE HARFBUZZ FONTCONFIG)
  list(APPEND TAMO_PC_LIBS_PRIVATE ${${library}_LIBRARIES})
endforeach()
list(REMOVE_DUPLICATES TAMO_PC_LIBS_PRIVATE)
list(TRANSFORM TAMO_PC_LIBS_PRIVATE PREPEND -l)
list(JOIN TAMO_PC_LIBS_PRIVATE " " TAMO_PC_LIBS_PRIVATE)
configure_file(${PROJECT_SOURCE_DIR}/cmake/tamo.pc.in ${PROJECT_BINARY_DIR}/tamo.pc.in @ONLY)
install(CODE "set(TAMO_PC_TEMPLATE \"${PROJECT_BINARY_DIR}/tamo.pc.in\")
set(TAMO_PC_DIR \"${CMAKE_INSTALL_LIBDIR}/pkgconfig\")" COMPONENT Development)
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/InstallPkgConfig.cmake COMPONENT Development)
