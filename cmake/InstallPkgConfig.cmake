# Run when installing: writes tamo.pc from TAMO_PC_TEMPLATE into TAMO_PC_DIR (relative to
# the prefix, or absolute) with the prefix of this install.
set(TAMO_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
string(REGEX REPLACE "(.)/+$" "\\1" TAMO_PC_PREFIX "${TAMO_PC_PREFIX}")
if(IS_ABSOLUTE "${TAMO_PC_DIR}")
  set(TAMO_PC_FILE "${TAMO_PC_DIR}/tamo.pc")
else()
  set(TAMO_PC_FILE "${TAMO_PC_PREFIX}/${TAMO_PC_DIR}/tamo.pc")
endif()
message(STATUS "Installing: $ENV{DESTDIR}${TAMO_PC_FILE}")
configure_file("${TAMO_PC_TEMPLATE}" "$ENV{DESTDIR}${TAMO_PC_FILE}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${TAMO_PC_FILE}")
